// The window from its creation to its end, and its timers.

#include <fwbase/multi_login.h>
#include <fwutil/app_framework.h>
#include <fwutil/window_animation.h>
#include <signdeck/host_services.h>

#include "framework/broken_skin.h"
#include "framework/main_window.h"
#include "framework/message_loop_end.h"
#include "framework/tray.h"
#include "modes/face/account_store.h"
#include "modes/qr/qr_window_hook.h"
#include "panel/background.h"
#include "panel/main_frame/main_frame.h"
#include "panel/panel_log.h"
#include "services/command_line.h"
#include "services/report_ids.h"
#include "services/resources.h"
#include "services/usage_counters.h"

namespace {

bool g_bExitStarted = false;

constexpr int kRememberPwdStateByte = 130;
constexpr int kAutoLoginStateByte = 131;

}  // namespace

STDMETHODIMP CLoginMainFrame::OnCreate(IWkElement*, IZvData*) {
  if (!m_pMiniHiddenWnd) {
    m_pMiniHiddenWnd = CreateWkFrameFromLayout(MainFrameLayout(L"MiniHiddenWnd"), nullptr);
    // Its close would take this window with it, and leave the process with neither: it counts as this one's.
    m_hiddenWndMessages.AttachSink(m_pMiniHiddenWnd);
    m_hiddenWndMessages.Register(m_pMiniHiddenWnd, WkMessage::CloseRequest,
                                 [this] { return SUCCEEDED(RequestClose()); });
  }
  CreateFromXml(MainFrameLayout(L"MainPanelWnd"), m_pMiniHiddenWnd);
  m_controls.selfClient = FindChildControl(AsFrame(), L"selfclient");
  if (m_controls.selfClient)
    m_pMainPanel = CreateWkFrameFromLayout(MainFrameLayout(L"MainPanel"), m_controls.selfClient);
  if (!m_pMainPanel) {
    ShowBrokenSkinBox();
    return E_FAIL;
  }

  // Early, so that it starts while this process builds the rest.
  StartSpareProcess();

  g_pMainFrame = this;
  InitControls();
  BindFrameEvents();
  SetLoginState(LoginViewState::Idle);
  if (m_nMode == LoginMode::None) SwitchLoginMode(LoginMode::Single, /*animate=*/FALSE);
  LoadLoginLogoConfig();

  if (!Util::MultiLogin::GetIfLoginProcess()) m_async.Post(Async::FinishPanelSetup);
  if (HasSingleLoginSwitch() || IsMLoginProcess()) m_timers.SetInterval(Timer::HostWatch, kLivenessInterval);

  m_bFrameCreated = true;
  SetWindowTextW(Window(), kPanelTitle);

  if (m_nMode == LoginMode::Single) {
    LoadLastLoginAccount();
    if (!HasPreProcessSwitch() && !LoadInitialAccount()) FocusLoginInput();
    g_bFirstCreate = false;
  }
  return S_OK;
}

void CLoginMainFrame::InitControls() {
  IWkFrame* const frame = AsFrame();
  m_controls.staticBack = FindChildControl(frame, L"staticBack");
  m_controls.bannerPanel = FindChildControl(frame, L"BannerPanel");
  m_controls.assistantFrame = FindChildControl(frame, L"Assistant_Frame");
  m_controls.settingButton = FindChildControl(frame, L"Setting_Btn");
  m_controls.switchButton = FindChildControl(frame, L"switch_Btn");
  m_controls.qrModeButton = FindChildControl(frame, L"FaceModeBtn");
  m_controls.loginingFrame = FindChildControl(frame, L"Loginning_Frame");
  m_controls.loginStateFrame = FindChildControl(frame, L"loginStateFrame");
  m_controls.loginState = FindChildControl<IWkLinkLabel>(frame, L"loginState");
  m_controls.cancelButton = FindChildControl(frame, L"Cancel_Btn");
  m_controls.backFlash = FindChildControl<IWkFlashCtrl>(frame, L"BackFlashCtrl");
  m_pLoginButton = FindChildControl<IWkButton>(frame, L"Login_Btn");
  ShowControl(m_controls.qrModeButton);
}

void CLoginMainFrame::BindFrameEvents() {
  m_frameBinder.Bind(m_controls.settingButton, WkEvent::kClick, &CLoginMainFrame::OnSettingBtnClick);
  m_frameBinder.Bind(m_controls.switchButton, WkEvent::kClick, &CLoginMainFrame::OnSwitchBtnClick);
  m_frameBinder.Bind(m_controls.qrModeButton, WkEvent::kClick, &CLoginMainFrame::OnQRModeBtnClick);
  m_frameBinder.Bind(m_pLoginButton, WkEvent::kClick, &CLoginMainFrame::OnClickLoginButton);
  m_frameBinder.Bind(m_controls.cancelButton, WkEvent::kClick, &CLoginMainFrame::InitMainPanel);
  m_frameBinder.Bind(FindChildControl(AsFrame(), L"close_Btn"), WkEvent::kClick, &CLoginMainFrame::OnCloseBtnClick);
  m_frameBinder.Bind(FindChildControl(AsFrame(), L"mini_Btn"), WkEvent::kClick, [this] {
    if (!Util::MultiLogin::GetIfLoginProcess() || m_nLoginState != LoginViewState::Logining) MinimizeWindow(AsFrame());
  });
  m_frameBinder.Bind(AsFrame(), WkEvent::kDialogOpened, [this] { HideControl(m_pPwdCtrl); });
  m_frameBinder.Bind(AsFrame(), LoginFrameEvent::kLoginRefused, &CLoginMainFrame::BecomePanel);
  m_frameBinder.Bind(m_controls.bannerPanel, kBannerCoverChanged, [this](const DataBag& event) {
    m_bBannerCovered = event.Get(kBannerCovered);
    TimeBanner();
  });
}

// What only a window that the user works with needs, and what can wait until it is on the screen.
void CLoginMainFrame::FinishPanelSetup() {
  SetUpQRLogin();

  m_controls.rememberPwdBox = FindChildControl<IWkCheckable>(m_pOptionCtrl, L"RememberPsw_Cbtn");
  m_controls.statusButton = FindChildControl(m_pOptionCtrl, L"Status_Btn");
  m_frameBinder.Bind(m_controls.rememberPwdBox, WkEvent::kClick, &CLoginMainFrame::OnRememberPwdClick);
  m_frameBinder.Bind(FindChildControl(m_pOptionCtrl, L"AutoLogin_Cbtn"), WkEvent::kClick,
                     [] { ReportById(ReportId800285f); });
  m_frameBinder.Bind(m_controls.statusButton, WkEvent::kClick, [] { ReportById(ReportId8002860); });

  if (!QueryPlatformService<IImCoreService>()) ShowPanelMessage(LoadPlatformString(L"Signdeck_IM_Fail"));
  StartLoadFlashThread(Window());
  StartMultiHint();
}

STDMETHODIMP CLoginMainFrame::OnDestroy() {
  ReportBannerShown(false);
  QRLoginWindowHook::GetInstance().Unhook();
  if (g_pMainFrame == this) g_pMainFrame = nullptr;
  if (GetGlobalValue() == m_pPwdCtrl.Get()) SetGlobalValue(nullptr);
  m_eventSink.Unsubscribe();
  m_frameBinder.UnbindAll();
  m_timers.EraseAll();
  m_async.EraseAll();

  // The spare and the login processes end by themselves once they miss this window.
  m_handOver.reset();
  m_spare = {};
  m_accountList = {};
  m_controls = {};
  ReleasePanelControls();
  return MainFrameWrapper::OnDestroy();
}

STDMETHODIMP CLoginMainFrame::CloseMiniHiddenWnd() {
  m_handOver.reset();
  CloseControl(std::exchange(m_pMiniHiddenWnd, nullptr));
  return S_OK;
}

void CLoginMainFrame::OnTimer(Timer id) {
  const CComPtr<IWkFrame> keepAlive = AsFrame();
  // A login process has no set-up after its creation, but it does have timers.
  QRLoginWindowHook::GetInstance().Hook(Window());

  switch (id) {
    case Timer::QRButtonPulse: PulseQRModeButton(); break;
    case Timer::MultiHint: OnMultiHintTimer(); break;
    case Timer::Launch: LaunchNextLoginProcess(); break;
    case Timer::CancelCheck: CheckCancelLogin(); break;
    case Timer::HostWatch: CheckHostWindow(); break;
    case Timer::SpareWatch: WatchSpareProcess(); break;
    case Timer::LoginingDots: RefreshLoginingText(); break;
    case Timer::FocusInput:
      if (m_nMode == LoginMode::Single) FocusLoginInput();
      break;
    case Timer::FadeInCancel:
      CallIfPresent(m_controls.cancelButton, &IWkWin::SetAlphaLayer, TRUE);
      RestartAnimation(m_controls.cancelButton, m_fades.cancelIn);
      // By now the login process may be asking for a code in a window of its own.
      if (GetActiveWindow() == Window()) FocusControl(m_controls.cancelButton);
      break;
    case Timer::LoginingViewSettled:
      CallIfPresent(m_controls.assistantFrame, &IWkWin::SetAlphaLayer, FALSE);
      HideControl(m_controls.assistantFrame);
      ShowControl(m_controls.cancelButton);
      CallIfPresent(m_controls.cancelButton, &IWkWin::SetAlphaLayer, FALSE);
      break;
  }
}

void CLoginMainFrame::OnAsyncCallback(Async id) {
  const CComPtr<IWkFrame> keepAlive = AsFrame();
  switch (id) {
    case Async::LoginAll: LoginAll(); break;
    case Async::FinishPanelSetup: FinishPanelSetup(); break;
    case Async::FocusInput: FocusLoginInput(); break;
    case Async::PressLogin: OnClickLoginButton(); break;
  }
}

void CLoginMainFrame::OnCloseBtnClick() {
  if (m_nMode != LoginMode::QRCode) SetIfFaceLogin(false);

  if (m_nLoginState == LoginViewState::Logining && m_nMode == LoginMode::Single) {
    const bool tooLate = IsSpareSigningIn() && Util::MultiLogin::GetFLoginState(0) != LoginState_Running;
    if (tooLate) return;
    Util::MultiLogin::MarkLoginState(m_dwChildIndex, LoginState_Cancelled);
  } else if (m_handOver) {
    IPCHandler::SendMessageTo(SlotOfAccount(m_handOver->index), LoginIpc_CancelLogin,
                              static_cast<WPARAM>(CancelKind::Quit));
  }

  if (IsMLoginProcess()) Exit(/*hide=*/true, /*report=*/false);
  RequestClose();
}

// The next panel opens where the user left this one, which is not where the hide animation takes it.
void CLoginMainFrame::OnMoved() {
  RECT place{};
  if (g_bExitStarted || !IsWindowVisible(Window()) || IsIconic(Window()) || !GetWindowRect(Window(), &place)) return;
  RaiseEvent(LoginFrameEvent::kMoved,
             DataBag::Create().Set(LoginFrameEvent::kOffsetX, place.left).Set(LoginFrameEvent::kOffsetY, place.top));
}

void CLoginMainFrame::Exit(bool hide, bool report) {
  const CComPtr<IWkFrame> keepAlive = AsFrame();
  m_handOver.reset();
  m_timers.EraseAll();
  ReportBannerShown(false);

  if (hide && !std::exchange(g_bExitStarted, true)) {
    HideControl(m_pPwdCtrl);
    HideControl(FindChildControl(m_controls.multiPanel, L"AddAccountFrame"));
    CallIfPresent(QueryPlatformService<ILoginWindowService>(), &ILoginWindowService::NotifyPanelExit);
    Util::Misc::HideWnd_Animation(AsFrame());

    if (report && m_nMode != LoginMode::Multi) {
      if (m_pOptionCtrl) {
        ReportStateByte(kRememberPwdStateByte, ChoiceValue(IsOptionChecked(WkOption::RememberPwd)));
        ReportStateByte(kAutoLoginStateByte, ChoiceValue(IsOptionChecked(WkOption::AutoLogin)));
      }
      SaveReportCounters(m_strAccount);
    }
  }

  WriteLog(LogLevel::Progress, kHandOverLog, L" CLoginMainFrame::Exit tick:%u", ZvClock::TickCount());
  if (HasSingleLoginSwitch()) {
    EndBorrowedLoops();
    PostMessageW(Window(), WM_QUIT, 0, 0);
    return;
  }
  ZvClock::Sleep(500ms);
  Close();
  QuitMessageLoop();
}
