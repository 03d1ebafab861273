// The Cancel button of the view that shows while a login runs.

#include <fwbase/multi_login.h>

#include "panel/main_frame/main_frame.h"
#include "panel/panel_log.h"

using namespace Util::MultiLogin;

void CLoginMainFrame::InitMainPanel() {
  DWORD index = 0;
  const bool hasBegun = m_handOver && (m_handOver->index > 0 || !m_handOver->launching);
  if (m_nMode == LoginMode::Multi && hasBegun) {
    // Only the account whose turn it is; the hand-over goes on with the next.
    index = m_handOver->index;
    while (index < kMaxLoginAccounts - 1 && GetFLoginState(index) != LoginState_Running) ++index;
    ZvClock::Sleep(500ms);
  } else {
    // A spare that has not been given the login yet stays as it is, with what was typed into it.
    if (IsSpareSigningIn() && !CancelSingleLogin()) return;
    SetLoginState(LoginViewState::Idle);
  }

  WriteLog(LogLevel::Detail, kHandOverLog, L"cancel index:%u", index);
  MarkLoginState(index, LoginState_Cancelled);
  ShowOpaque(m_controls.staticBack);
}

bool CLoginMainFrame::IsSpareSigningIn() const {
  return m_handOver && m_handOver->index == 0 && !m_handOver->launching;
}

// False when the login goes on.
bool CLoginMainFrame::CancelSingleLogin() {
  const BYTE state = GetFLoginState(0);
  if (state & LoginState_Succeeded || (state != LoginState_Running && !CProcessMgr::IsSpareAlive())) {
    WriteLog(LogLevel::Progress, kPanelLog, L"cannot cancel %u", state);
    return false;
  }

  WriteLog(LogLevel::Progress, kPanelLog, L"IsWindow %u", state);
  if (state & LoginState_NoCancel) return ForceSpareToEnd(state);

  WriteLog(LogLevel::Progress, kPanelLog, L"LoignCancel %u", state);
  MarkLoginState(0, LoginState_Cancelled);
  return state != LoginState_Running || AskSpareToCancel();
}

// A login that is past cancelling gets twelve seconds, and after those it takes two presses.
bool CLoginMainFrame::ForceSpareToEnd(BYTE state) {
  if (m_loginDebounce.SinceAccepted() <= 12s) {
    WriteLog(LogLevel::Progress, kPanelLog, L"InitMainPanel not cancel %u", state);
    return false;
  }
  if (!std::exchange(m_handOver->terminateArmed, true)) return false;

  if (const UniqueHandle process = OpenIpcSlotProcess(IpcWnd_LoginProcess)) {
    WriteLog(LogLevel::Progress, kPanelLog, L"InitMainPanel TerminateProcess %u", state);
    TerminateProcess(process.Get(), 0);
  }
  return true;
}

// False when the login has succeeded in the meantime.
bool CLoginMainFrame::AskSpareToCancel() {
  constexpr int kAttempts = 30;
  WriteLog(LogLevel::Progress, kPanelLog, L"before sendmessage to child");

  for (int attempt = 0; attempt < kAttempts && IsSpareSigningIn() && m_handOver->process.IsRunning(); ++attempt) {
    const LRESULT answer =
        IPCHandler::SendMessageTo(IpcWnd_LoginProcess, LoginIpc_CancelLogin, static_cast<WPARAM>(CancelKind::Cancel));
    WriteLog(LogLevel::Detail, kHandOverLog, L"cancel ret:%u", answer);
    if (answer == 1) break;
    if (GetFLoginState(0) & LoginState_Succeeded) return false;

    UpdateWindow(Window());
    ZvClock::Sleep(100ms);
  }
  return true;
}
