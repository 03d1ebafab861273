// What the window tells the host, and what it hears from the event bus, the GUI layer and other processes.

#include <fwbase/multi_login.h>
#include <fwutil/app_framework.h>
#include <signdeck/host_services.h>
#include <signdeck/signdeck_mgr.h>

#include "framework/modal_loop.h"
#include "modes/face/account_store.h"
#include "panel/main_frame/main_frame.h"
#include "panel/panel_log.h"
#include "panel/processes/login_questions.h"
#include "services/bus_events.h"
#include "services/command_line.h"
#include "services/report_ids.h"
#include "services/resources.h"
#include "services/usage_counters.h"

using Util::MultiLogin::GetIfLoginProcess;

namespace {

constexpr wchar_t kTabReportId[] = L"7C41E0B9-2D56-4A83-9F17-B06D3E85C2A1";
constexpr wchar_t kShiftTabReportId[] = L"7C41E0B9-2D56-4A83-9F17-B06D3E85C2A2";

// The process of one account among several asks the user in its own window; a single panel's leaves that to the panel.
bool ShowsItsOwnDialogs() { return GetIfLoginProcess() && !HasSingleLoginSwitch(); }

}  // namespace

void CLoginMainFrame::ShowAccountInfo(const DataBag& info) {
  if (m_nMode == LoginMode::Single) {
    RaiseEvent(LoginFrameEvent::kShowAccount, info);
  } else {
    RefreshAccountList();
  }
}

void CLoginMainFrame::NotifyLoginStep(UINT step, const DataBag& request) { RaiseEvent(step, request); }

void CLoginMainFrame::NotifyAccountChanged() {
  RaiseEvent(LoginFrameEvent::kAccountChanged, DataBag::Create().Set(LoginInfoData::kAccount, m_strAccount));
}

void CLoginMainFrame::OnSigndeckEvents(SigndeckEvents::EventIDs id, IZvData* data) {
  using enum SigndeckEvents::EventIDs;
  const CComPtr<IWkFrame> keepAlive = AsFrame();

  switch (id) {
    case Signdeck_OpenModal: OnModalOpened(data); break;
    case Signdeck_CloseModal: OnModalClosed(); break;
    case Signdeck_CancelModal: OnModalCancelled(); break;
    case Signdeck_InputPwdFrame: OnPwdGuardRequest(); break;
    case Signdeck_LoadFlash: CreateBackFlash(); break;

    case LoginChild_Failed:
      // The launch timer may have seen the failure first.
      if (m_handOver) ShowChildLoginFailure();
      break;

    case Login_Cancel:
      if (!m_bLoginStarted) break;
      WriteLog(LogLevel::Progress, kPanelLog, L"sso record CLoginMainFrame::OnSigndeckEvents");
      CallIfPresent(QueryPlatformService<IPanelHostService>(), &IPanelHostService::NotifyLoginCancelled);
      break;

    case Login_OPPwdCreate:
      m_spareRestarts = 0;
      OnIpcPwdClientCreated();
      if (!std::exchange(m_bKeepAccountBoxFocus, false)) m_async.Post(Async::FocusInput);
      break;

    case Login_StartLogin: CallIfPresent(QueryPlatformService<ISigndeckMgr>(), &ISigndeckMgr::LoginWithSelfHash); break;
    default: break;
  }
}

void CLoginMainFrame::OnModalOpened(const DataBag& event) {
  if (event) m_controls.modalMask = event.Get(kModalMask);

  m_timers.Erase(Timer::FadeInCancel);
  m_timers.Erase(Timer::LoginingViewSettled);
  CallIfPresent(m_controls.cancelButton, &IWkWin::SetAlphaLayer, FALSE);
  CallIfPresent(m_controls.cancelButton, &IWkWin::StopAnimation, m_fades.cancelIn);
  HideControl(m_controls.cancelButton);

  if (ShowsItsOwnDialogs()) {
    SetHidden(FALSE);
    SetForegroundWindow(Window());
  }
  HideControl(m_controls.singlePanel);
}

void CLoginMainFrame::OnModalClosed() {
  ShowControl(m_controls.cancelButton);
  if (ShowsItsOwnDialogs()) SetHidden(TRUE);
  if (m_nMode == LoginMode::Single && m_nLoginState == LoginViewState::Idle) ShowControl(m_controls.singlePanel);
}

void CLoginMainFrame::OnModalCancelled() {
  ShowControl(m_controls.cancelButton);
  SetLoginState(LoginViewState::Idle);
  if (GetIfLoginProcess()) MarkOwnLoginState(LoginState_Cancelled);
}

STDMETHODIMP CLoginMainFrame::OnFrameMessage(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) {
  const bool aboutThisWindow = sender == GetOwnWindowIdentity(AsFrame());
  switch (message->id) {
    case WkMessage::WindowMessage:
      if (!aboutThisWindow) break;
      // Shown, hidden, minimised or restored.
      if (message->code == WM_WINDOWPOSCHANGED) TimeBanner();
      OnIpcMessage(*message);
      break;

    case WkMessage::KeyDown:
      if (message->code == VK_TAB) FireReport(message->shift ? kShiftTabReportId : kTabReportId);
      break;

    // The password is typed in another process's window, which has to come and go with the form.
    case WkMessage::VisibilityChanged:
      if (m_bFrameCreated && sender == m_controls.singlePanel.Get()) ShowControl(m_pPwdCtrl, !message->hidden);
      break;

    case WkMessage::CloseRequest:
      if (!aboutThisWindow) break;
      Util::Misc::SetEnablePreload(false);
      if (!GetIfLoginProcess()) {
        Exit(/*hide=*/true, /*report=*/false);
      } else if (!HasSignedIn()) {
        // Another program may ask a spare or a login to close, as taskkill does. It ends, and its panel finds it
        // gone. One that has signed in goes on as the account's client, without its login window.
        Exit(/*hide=*/IsWindowVisible(Window()), /*report=*/false);
      }
      break;

    // The GUI layer would close the window.
    case WkMessage::Escape:
      if (aboutThisWindow) return S_OK;
      break;

    default: break;
  }
  return MainFrameWrapper::OnFrameMessage(sender, message, handled, result);
}

void CLoginMainFrame::OnIpcMessage(const tagBaseArg& message) {
  if (message.code == WM_MOVE) return OnMoved();
  // The rest is meant for a panel, and anybody can send it.
  if (GetIfLoginProcess()) return;

  switch (message.code) {
    case LoginIpc_PwdEditChanged: OnPasswordEdited(); break;
    case LoginIpc_PwdEditTab: OnTabInPassword(message.wParam != 0); break;
    case LoginIpc_PwdEditEnter:
    case LoginIpc_QRSuccess: m_async.Post(Async::PressLogin); break;
    case LoginIpc_CheckCancel:
      if (IsSpareSigningIn() && m_nMode != LoginMode::Multi) SetLoginState(LoginViewState::Idle);
      if (!m_handOver) StartSpareProcess();
      break;
  }
}

void CLoginMainFrame::OnTabInPassword(bool backwards) {
  IWkWin* const accountBox = m_accountForm.Box();
  if (!m_controls.statusButton || !accountBox) return;

  // Where the password control has already joined the two threads' input, detaching would part them.
  const HWND foreground = GetForegroundWindow();
  const DWORD other = GetWindowThreadProcessId(foreground, nullptr);
  const bool attached = GetActiveWindow() != foreground && AttachThreadInput(GetCurrentThreadId(), other, TRUE);

  FocusControl(backwards ? accountBox : m_controls.statusButton.Get());
  ::SetFocus(Window());
  if (attached) AttachThreadInput(GetCurrentThreadId(), other, FALSE);
}

void CLoginMainFrame::OnRememberPwdClick() {
  ReportById(ReportId800285e);
  if (!IsChecked(m_controls.rememberPwdBox) && FindFaceLoginAccount(m_strAccount)) {
    ShowPanelMessage(LoadPlatformString(L"FaceLogin_AutoUnbind2"));
  }
}
