/*
 * Puts the question through AskUser and receives the answer as a message to a hidden window, whose
 * handle is published through IPCHandler. The window procedure only takes the answer and leaves
 * the rest to a timer, so that the sender is released first. Judge then finishes the attempt or
 * reports the failure and waits for another answer. Finishing may destroy this object, so nothing
 * may touch a member afterwards.
 */
#include "host/guard/guard_challenge.h"

#include <commctrl.h>
#include <sharekit/log.h>
#include <signdeck/ipc.h>

#include "host/core/texts.h"
#include "host/guard/guard_data.h"

namespace host {
namespace {

// The sample has one question for every guarded account.
constexpr wchar_t kRightAnswer[] = L"blue";

}  // namespace

GuardChallenge::~GuardChallenge() {
  // Another challenge may have published its own window since, and that one must stay.
  if (IPCHandler::GetIMHwnd() == m_window.Get()) IPCHandler::SetIMHwnd(nullptr);
}

void GuardChallenge::Run(const DirectoryAccount& account, Finish finish) {
  m_finish = finish;
  m_scene = DataBag::Create().Set(GuardData::kNickName, account.nickName);
  m_window = UniqueWindow(CreateWindowW(L"Message", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
  SetWindowSubclass(m_window.Get(), WindowProc, 0, reinterpret_cast<DWORD_PTR>(this));
  // Must come before the question, since the reply may arrive while AskUser is still running.
  IPCHandler::SetIMHwnd(m_window.Get());

  const DataBag request =
      DataBag::Create()
          .Set(KeyPwdGuardSceanData, m_scene)
          .Set(KeyPwdGuardAskData, DataBag::Create().Set(GuardData::kQuestion, LoadText(L"HostGuard_Question")));
  if (!AskUser(LoginProcessEvent::PwdGuard::OnServerPwdGuard, request)) {
    return finish(Verdict::Failure(LoginResult::Refused, L"HostLogin_UnknownChallenge"));
  }
  ZvLog::Write(L"Login", L"waiting for the guard's answer");
}

// The sender is waiting, and may be the panel that the verdict goes to: it gets its answer first.
LRESULT CALLBACK GuardChallenge::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                            DWORD_PTR self) noexcept {
  auto& challenge = *reinterpret_cast<GuardChallenge*>(self);
  if (message == LoginIpc_PwdGuardReply) {
    // Read at once, while the sender still waits; only the judging is put off.
    const CZvBuffer answer = DataBag(Util::Data::FindLiveZvData(lParam)).Get(GuardData::kAnswer);
    challenge.m_afterMessage.SetTimeout(0ms, [&challenge, answer] { challenge.Judge(answer); });
  } else if (message == LoginIpc_PwdGuardEnd) {
    challenge.m_afterMessage.SetTimeout(
        0ms, [finish = challenge.m_finish] { finish(Verdict::Failure(LoginResult::Silent)); });
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, WindowProc, 0);
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

// Whatever this calls may end the attempt, and this object with it.
void GuardChallenge::Judge(const CZvBuffer& answer) {
  // A copy, because the member may be destroyed while the function runs.
  const Finish finish = m_finish;
  // DigestAnswer trims and lowers the text, so " Blue " counts as right.
  if (answer == GuardData::DigestAnswer(kRightAnswer)) return finish({});

  const DataBag notice = DataBag::Create()
                             .Set(KeyVerifyFailedSceanData, m_scene)
                             .Set(KeyVerifyFailedData, DataBag::Create().Set(GuardData::kTriesLeft, --m_triesLeft));
  // Taken before AskUser, after which the members may be gone. The wish to retry comes back in the
  // notice, which is a local.
  const bool mayRetry = m_triesLeft > 0;
  AskUser(LoginProcessEvent::PwdGuard::OnServerVerifyFailed, notice);
  if (!mayRetry || !notice.Get(KeyVerifyFailedRetryBool))
    return finish(Verdict::Failure(LoginResult::PwdGuard, L"HostGuard_NoTriesLeft"));
  ZvLog::Write(L"Login", L"waiting for the guard's answer");
}

}  // namespace host
