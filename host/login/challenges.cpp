#include <sharekit/string_bundle.h>
#include <sharekit/timer.h>

#include "host/login/challenge.h"

namespace host {
namespace {

CZvStringW LoadText(const CZvStringW& key) { return ZvStringBundle::LoadStringW(L"platform:" + key); }

class NoChallenge : public Challenge {
 public:
  void Run(const DirectoryAccount&, Finish finish) override { finish({}); }
};

// Refuses the login with a notice of several parts, as a server would for an account that it has put on hold.
class Notice : public Challenge {
 public:
  void Run(const DirectoryAccount&, Finish finish) override {
    const DataBag notice = DataBag::Create().Set(Key<CZvStringW>{L"headlogo"}, L"shield_attention");
    for (const LPCWSTR part : {L"headtxt", L"title", L"txt1", L"txt2", L"icotxt", L"bt1", L"bt2", L"btfoc"}) {
      notice.Set(Key<CZvStringW>{part}, LoadText(Format(L"HoldNotice_%s", part)));
    }
    const Verdict verdict = Verdict::Failure(kLoginRefused, L"HoldNotice_title");
    verdict.failInfo.Set(LoginFailInfo::kExceptionInfo, notice);
    finish(verdict);
  }
};

// A server that never answers.
class Silence : public Challenge {
 public:
  void Run(const DirectoryAccount&, Finish finish) override {
    m_timeOut.SetTimeout(20s, [finish] { finish(Verdict::Failure(LoginResult::TimeOut)); });
  }

 private:
  ScopedTimer m_timeOut;
};

template <class T>
std::unique_ptr<Challenge> Make() {
  return std::make_unique<T>();
}

constexpr std::pair<std::wstring_view, std::unique_ptr<Challenge> (*)()> kChallenges[] = {
    {L"", Make<NoChallenge>},
    {L"notice", Make<Notice>},
    {L"silence", Make<Silence>},
};

}  // namespace

Verdict Verdict::Failure(LoginResult code, LPCWSTR promptKey) {
  const DataBag failInfo = DataBag::Create();
  if (promptKey) failInfo.Set(LoginFailInfo::kFailPrompt, LoadText(promptKey));
  return {code, failInfo};
}

std::unique_ptr<Challenge> CreateChallenge(std::wstring_view name) {
  for (const auto& [known, make] : kChallenges) {
    if (known == name) return make();
  }
  return nullptr;
}

}  // namespace host
