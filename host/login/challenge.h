// What may stand between the right password and the login. An account of the directory names its challenge.
#pragma once

#include <directory/directory.h>
#include <signdeck/events.h>
#include <signdeck/login_data.h>

#include <functional>
#include <memory>

namespace host {

// How an attempt ends.
struct Verdict {
  LoginResult code = LoginResult::Success;
  DataBag failInfo;

  // A failure whose prompt is a text of the string bundle; without a key the panel finds its own words.
  static Verdict Failure(LoginResult code, LPCWSTR promptKey = nullptr);
};

// Lives as long as its attempt, and in any case until Run has returned, so Run may enter a modal loop.
class Challenge {
 public:
  // Ends the attempt, and may destroy the challenge. Does nothing once the attempt has been cancelled.
  using Finish = std::function<void(const Verdict&)>;

  virtual ~Challenge() = default;

  // Calls `finish` once, before it returns or later.
  virtual void Run(const DirectoryAccount& account, Finish finish) = 0;
};

// Puts a question to the panel, which may write the answer into the bag. False when nobody took it.
bool AskUser(LoginProcessEvent::PwdGuard question, const DataBag& data);

// Null for a name that this client does not know.
std::unique_ptr<Challenge> CreateChallenge(std::wstring_view name);

}  // namespace host
