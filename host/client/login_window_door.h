// Lets a client that signs out hand its account to a login window that another process shows already, rather than open
// one more. Every process keeps a hidden window that takes a command line as a running client does, in a WM_COPYDATA,
// and answers with its process id when its login window has taken it, or with 0.
#pragma once

#include <sharekit/handle.h>
#include <sharekit/string.h>

#include <functional>
#include <span>

namespace host {

class LoginWindowDoor {
 public:
  // Is given the arguments of a command line that another process hands over, and says whether this one took it.
  using Take = std::function<bool(std::span<const CZvStringW> arguments)>;

  explicit LoginWindowDoor(Take take);
  LoginWindowDoor(const LoginWindowDoor&) = delete;
  LoginWindowDoor& operator=(const LoginWindowDoor&) = delete;

  // False when no other process took it.
  static bool HandOn(const CZvStringW& commandLine);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  LRESULT OnCommandLine(const COPYDATASTRUCT& record) const;

  Take m_take;
  UniqueWindow m_window;
};

}  // namespace host
