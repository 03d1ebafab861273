#include <sharekit/named_event.h>
#include <sharekit/timer.h>

#include "host/core/texts.h"
#include "host/guard/guard_challenge.h"
#include "host/login/challenge.h"
#include "host/login/code_challenge.h"

namespace host {
namespace {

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
    const Verdict verdict = Verdict::Failure(LoginResult::Refused, L"HoldNotice_title");
    verdict.failInfo.Set(LoginFailInfo::kExceptionInfo, notice);
    finish(verdict);
  }
};

// The panel shows the unfreeze page for this pair of codes.
class Frozen : public Challenge {
 public:
  void Run(const DirectoryAccount&, Finish finish) override {
    constexpr int kDetailServerRefused = 32;
    constexpr DWORD kAccountFrozen = 0x103;
    const Verdict verdict = Verdict::Failure(LoginResult::Refused);
    verdict.failInfo.Set(LoginFailInfo::kFailDetailErrorCode, kDetailServerRefused)
        .Set(LoginFailInfo::kServerSubResult, kAccountFrozen);
    finish(verdict);
  }
};

class UpdateNeeded : public Challenge {
 public:
  void Run(const DirectoryAccount&, Finish finish) override {
    constexpr BYTE kUpdateInServersWords = 45;
    constexpr int kDetailWithoutErrorCode = 55;
    const Verdict verdict = Verdict::Failure(LoginResult::Refused, L"HostUpdate_Prompt");
    verdict.failInfo.Set(LoginFailInfo::kResult, kUpdateInServersWords)
        .Set(LoginFailInfo::kFailDetailErrorCode, kDetailWithoutErrorCode);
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
    {L"", Make<NoChallenge>},    {L"verify-code", Make<CodeChallenge>}, {L"password-guard", Make<GuardChallenge>},
    {L"frozen", Make<Frozen>},   {L"update", Make<UpdateNeeded>},       {L"notice", Make<Notice>},
    {L"silence", Make<Silence>},
};

}  // namespace

Verdict Verdict::Failure(LoginResult code, LPCWSTR promptKey) {
  const DataBag failInfo = DataBag::Create();
  if (promptKey) failInfo.Set(LoginFailInfo::kFailPrompt, LoadText(promptKey));
  return {code, failInfo};
}

bool AskUser(LoginProcessEvent::PwdGuard question, const DataBag& data) {
  data.Set(KeyUnhandled, true);
  FireEvent(&ISigndeckEventSink::OnLoginProcessEvent, L"OnLoginProcessEvent", question, data);
  return !data.Get(KeyUnhandled);
}

std::unique_ptr<Challenge> CreateChallenge(std::wstring_view name) {
  for (const auto& [known, make] : kChallenges) {
    if (known == name) return make();
  }
  return nullptr;
}

}  // namespace host
