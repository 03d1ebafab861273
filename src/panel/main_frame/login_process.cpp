// The main frame of a login process: it starts the client's login, reports the result to the panel process, and does
// not outlive a panel that has cancelled it or gone away.

#include <fwbase/multi_login.h>
#include <fwbase/product.h>
#include <sharekit/system.h>
#include <signdeck/host_services.h>

#include "panel/login_window_service.h"
#include "panel/main_frame/main_frame.h"
#include "panel/panel_log.h"
#include "services/command_line.h"

using namespace Util::MultiLogin;

namespace {

bool IsPanelAlive() { return IsWindow(IPCHandler::GetHwnd(IpcWnd_Host)); }

// Every window of this process is about one account, and says which, as the windows of its client do.
CZvStringW AccountWindowTitle(const CZvStringW& account) { return Util::Product::GetProductName() + L" - " + account; }

}  // namespace

STDMETHODIMP CLoginMainFrame::StartChildLogin(LPCWSTR account, IZvBuffer* password, WORD status, BOOL isQRTicket) {
  WriteLog(LogLevel::Progress, L"rightBeforeLogin", L"%u", ZvClock::TickCount());
  m_timers.SetInterval(Timer::CancelCheck, kLivenessInterval);
  // A Cancel that came while this process was starting still counts.
  SetFLoginState(m_dwChildIndex, GetFLoginState(m_dwChildIndex) & LoginState_Cancelled);

  // The form is seen only if this process becomes a panel.
  if (!HasSingleLoginSwitch()) LoadAccount(account);
  m_bAutoLogin = HasSingleLoginSwitch() && HasAutoLoginSwitch();
  g_strLoginAccount = AsView(account);
  SetWindowTextW(Window(), HasSingleLoginSwitch() ? L"Yuvo2013" : AccountWindowTitle(g_strLoginAccount).c_str());
  return LoginBeforeStart(g_strLoginAccount, password, status, m_bAutoLogin, isQRTicket);
}

STDMETHODIMP CLoginMainFrame::StartChildPasswordlessLogin(LPCWSTR account) {
  m_timers.SetInterval(Timer::CancelCheck, kLivenessInterval);
  g_strLoginAccount = AsView(account);
  return StartPasswordlessLogin(g_strLoginAccount);
}

STDMETHODIMP CLoginMainFrame::OnLoginResult(LoginResult code, IZvData* failInfo) {
  if (!m_pMainPanel) return E_FAIL;
  const CComPtr<IWkFrame> keepAlive = AsFrame();
  m_timers.Erase(Timer::HostWatch);
  m_timers.Erase(Timer::CancelCheck);

  const bool succeeded = code == LoginResult::Success;
  if (!HasSingleLoginSwitch()) {
    if (!succeeded) BecomePanel();
    WriteLog(LogLevel::Detail, L"Signdeck2", L"on login result error:%d", code);
  } else if (succeeded) {
    // The bridge goes with the panel, so that no late cancel can end a client that has signed in.
    CloseControl(std::exchange(m_controls.singlePanel, nullptr));
  } else {
    PublishFailure(code, failInfo);
    Exit(/*hide=*/false, /*report=*/false);
    return S_OK;
  }
  CFwSigndeckBase::OnLoginResult(code, failInfo);
  return S_OK;
}

void CLoginMainFrame::PublishFailure(LoginResult code, DataBag failInfo) {
  if (HasBeenReplaced()) return;
  if (!failInfo && code == LoginResult::LoginAgain) failInfo = DataBag::Create();

  const bool hasMessage = failInfo && code != LoginResult::Silent;
  if (hasMessage) IPCHandler::SetShareInfo(kShareLoginFailure, failInfo.Set(LoginFailInfo::kLoginRet, code));
  // Before the panel hears of it: from then on the state byte belongs to the next attempt.
  MarkOwnLoginState(LoginState_Failed);
  if (hasMessage) {
    IPCHandler::SendMessageTo(IpcWnd_Host, LoginIpc_LoginResult, static_cast<WPARAM>(LoginResultNotice::Failed));
  }
}

// A login process whose account was refused, or failed as one of several, lets the user try again in its own window.
void CLoginMainFrame::BecomePanel() {
  // While the states are still those of the panel that is waiting for them.
  if (g_dwLoginProcessSlot != 0) MarkOwnLoginState(LoginState_Failed);
  m_timers.Erase(Timer::HostWatch);
  m_timers.Erase(Timer::CancelCheck);

  m_dwChildIndex = 0;
  SetIfLoginProcess(false);
  PatchCmdLineArg(Util::Sys::GetModulePath(nullptr), kLoginArgumentMark);
  SetWindowTextW(Window(), AccountWindowTitle(m_strAccount).c_str());

  StartSpareProcess();
  EnsurePasswordControl();
  SwitchLoginMode(LoginMode::Single, /*animate=*/FALSE);
  SetLoginState(LoginViewState::Idle);
  ShowLoginWindow(true);
  m_async.Post(Async::FinishPanelSetup);
}

// The panel has given this process up, and its slot to a new spare.
bool CLoginMainFrame::HasBeenReplaced() {
  return g_dwLoginProcessSlot != 0 && IPCHandler::GetHwnd(g_dwLoginProcessSlot) != Window();
}

bool CLoginMainFrame::HasSignedIn() {
  return !HasBeenReplaced() && GetFLoginState(m_dwChildIndex) & LoginState_Succeeded;
}

void CLoginMainFrame::MarkOwnLoginState(BYTE bits) {
  if (!HasBeenReplaced()) MarkLoginState(m_dwChildIndex, bits);
}

void CLoginMainFrame::CheckCancelLogin() {
  const bool replaced = HasBeenReplaced();
  const bool cancelled = replaced || GetFLoginState(m_dwChildIndex) & LoginState_Cancelled;

  if (HasSingleLoginSwitch()) {
    if (!cancelled && IsPanelAlive()) return;
    WriteLog(LogLevel::Progress, kPanelLog, L"CheckCancelLogin");
    if (!replaced) IPCHandler::SendMessageTo(IpcWnd_Host, LoginIpc_CheckCancel);
    Exit(/*hide=*/false, /*report=*/false);
  } else if (cancelled) {
    WriteLog(LogLevel::Progress, kPanelLog, L"sso record CLoginMainFrame::CheckCancelLogin");
    m_timers.Erase(Timer::CancelCheck);
    CallIfPresent(QueryPlatformService<IPanelHostService>(), &IPanelHostService::NotifyLoginCancelled);
    SetLoginState(LoginViewState::Idle);
    SwitchLoginMode(LoginMode::Single, /*animate=*/FALSE);
  }
}

void CLoginMainFrame::CheckHostWindow() {
  if (!IsPanelAlive()) Exit(/*hide=*/false, /*report=*/false);
}
