// The login window. Every process of a login has one: in the panel process it takes the user's choices and hands each
// account to a login process; in a login process it stays hidden and carries the request and its result. Each group of
// members below names the file that holds it.
#pragma once

#include <signdeck/dialogs.h>
#include <wk/flash_control.h>

#include "framework/frame_wrapper.h"
#include "framework/login_account_list.h"
#include "framework/message_binder.h"
#include "modes/qr/qr_panel.h"
#include "panel/base/panel_base.h"
#include "panel/main_frame/accounts_left_out.h"
#include "panel/multi/multi_panel.h"
#include "panel/processes/process_mgr.h"
#include "services/bus_sinks.h"
#include "services/debounce.h"

class CLoginMainFrame : public CFwSigndeckBase, public MainFrameWrapper<ILoginMainFrame> {
 public:
  CLoginMainFrame() { m_eventSink.Subscribe(); }
  void FinalRelease() { CloseMiniHiddenWnd(); }

  // life_cycle.cpp
  STDMETHODIMP OnCreate(IWkElement*, IZvData*) override;
  STDMETHODIMP OnDestroy() override;
  STDMETHODIMP CloseMiniHiddenWnd() override;

  // events.cpp
  STDMETHODIMP OnFrameMessage(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) override;

  // operations.cpp
  STDMETHODIMP GetAssistantFrame(IWkFrame** frame) override;
  STDMETHODIMP GetLogoControl(IWkFrame** frame) override;
  STDMETHODIMP SetNewAccountHeadPath(LPCWSTR path) override;
  STDMETHODIMP SetInitialAccount(LPCWSTR account) override;
  STDMETHODIMP GetAccountText(BSTR* account) override;
  STDMETHODIMP GetCurrentUin(DWORD* uin) override;
  STDMETHODIMP GetAccountUin(DWORD* uin) override;
  STDMETHODIMP SetLoginInfo(IZvData* info) override;
  STDMETHODIMP GetLoginInfo(IZvData** info) override;
  STDMETHODIMP GetAutoLoginSwitch(BOOL* present) override;
  STDMETHODIMP FocusLoginInput() override;
  STDMETHODIMP Reserved1(DWORD, DWORD* zero) override;
  STDMETHODIMP SetLogo(LPCWSTR imagePath, LPCWSTR tip) override;
  STDMETHODIMP Reserved2(DWORD) override;
  STDMETHODIMP AutoLogin() override;
  STDMETHODIMP SetChildIndex(DWORD index) override;
  STDMETHODIMP GetChildIndex(DWORD* index) override;
  STDMETHODIMP GetMainPanel(IWkFrame** panel) override;
  STDMETHODIMP ShowPasswordControl(BOOL show) override;
  STDMETHODIMP RestoreLoginInput() override;
  STDMETHODIMP EnableLoginEntry(BOOL enable) override;
  STDMETHODIMP GetPasswordControl(IWkPwdCtrl** control) override;
  STDMETHODIMP GetTypedAccountNumber(int* number) override;
  STDMETHODIMP LoadAccount(LPCWSTR account) override;
  STDMETHODIMP GetAutoLoginFlag(BOOL* autoLogin) override;
  STDMETHODIMP GetMode(LoginMode* mode) override;

  // modes.cpp
  STDMETHODIMP SwitchLoginMode(LoginMode mode, BOOL animate) override;

  // views.cpp
  STDMETHODIMP SetLoginState(LoginViewState state) override;

  // login_process.cpp
  STDMETHODIMP StartChildLogin(LPCWSTR account, IZvBuffer* password, WORD status, BOOL isQRTicket) override;
  STDMETHODIMP StartChildPasswordlessLogin(LPCWSTR account) override;
  STDMETHODIMP OnLoginResult(LoginResult code, IZvData* failInfo) override;

 private:
  enum class Timer {
    Launch = 250,
    CancelCheck = 251,
    FocusInput = 253,
    LoginingViewSettled = 254,
    FadeInCancel = 255,
    LoginingDots = 258,
    MultiHint = 260,
    HostWatch = 263,
    QRButtonPulse = 268,
    SpareWatch = 270,
  };
  enum class Async { LoginAll = 1, FinishPanelSetup = 4, FocusInput = 265, PressLogin = 267 };

  // What the window holds of its layout, all of which it lets go together.
  struct Controls {
    CComPtr<IWkFrame> selfClient, staticBack, bannerPanel, assistantFrame, loginingFrame, loginStateFrame;
    CComPtr<IWkFrame> settingButton, switchButton, qrModeButton, cancelButton;
    CComPtr<IWkFrame> singlePanel, passwordParent, statusButton;
    CComPtr<IWkCheckable> rememberPwdBox;
    CComPtr<IWkLinkLabel> loginState;
    CComPtr<IWkFlashCtrl> backFlash;
    CComPtr<IOperateLogoFrame> operateLogo;
    CComPtr<IMultiSigndeck> multiPanel;
    CComPtr<IQRSigndeck> qrPanel;
    CComPtr<IWkWin> modalMask;
  };

  struct Fades {
    CComPtr<IWkAlphaAnimation> panelOut = CreateAlphaAnimation(200, 0, 2);
    CComPtr<IWkAlphaAnimation> assistantOut = CreateAlphaAnimation(255, 0, 20);
    CComPtr<IWkAlphaAnimation> cancelIn = CreateAlphaAnimation(0, 255, 8);
    CComPtr<IWkAlphaAnimation> backgroundHold = CreateAlphaAnimation(255, 255, 70);
    CComPtr<IWkAlphaAnimation> logoIn = CreateAlphaAnimation(0, 255, 70);
  };

  // One attempt of the panel process, from the press of the login button until it leaves or shows its form again.
  struct HandOver {
    DWORD index = 0;        // The account that is next, or whose process is being watched.
    bool launching = true;  // That account has no process yet.
    int mappingLength = 0;
    ClientProcess process;
    AccountsLeftOut leftOut;
    bool terminateArmed = false;  // The next press of Cancel ends the process by force.
  };

  static constexpr wchar_t kPanelTitle[] = L"Yuvo International";
  static constexpr ZvClock::duration kLivenessInterval = 200ms;

  HWND Window() { return GetWindowHandle(AsFrame()); }

  // life_cycle.cpp
  void InitControls();
  void BindFrameEvents();
  void FinishPanelSetup();
  void OnTimer(Timer id);
  void OnAsyncCallback(Async id);
  void OnCloseBtnClick();
  void Exit(bool hide, bool report);

  // events.cpp
  void ShowAccountInfo(const DataBag& info) override;
  void NotifyLoginStep(UINT step, const DataBag& request) override;
  void NotifyAccountChanged() override;
  void OnSigndeckEvents(SigndeckEvents::EventIDs id, IZvData* data);
  void OnModalOpened(const DataBag& event);
  void OnModalClosed();
  void OnModalCancelled();
  void OnIpcMessage(const tagBaseArg& message);
  void OnTabInPassword(bool backwards);
  void OnMoved();
  void OnRememberPwdClick();

  // modes.cpp
  void ShowSinglePanel(bool animate);
  void EnsureSinglePanel();
  void SetUpLinks();
  void EnsurePasswordControl();
  void OnIpcPwdClientCreated();
  IWkFrame* PanelOfMode() const;
  void RefreshAccountList();

  // multi_mode.cpp
  void OnSwitchBtnClick();
  bool ConfirmFirstSwitchToMulti();
  void TellSwitchNotSaved();
  void ShowMultiPanel(bool animate);
  void LeaveMultiPanel(bool animate);
  void AnimateSingleToMulti();
  void AnimateMultiToSingle();
  POINT GetSingleHeadCorner() const;
  void StartMultiHint();
  void OnMultiHintTimer();
  void StopMultiHint();

  // settings_card.cpp
  void OnSettingBtnClick();

  // qr_mode.cpp
  void SetUpQRLogin();
  void PulseQRModeButton();
  void OnQRModeBtnClick();
  void ShowQRView();
  void EnsureQRPanel();
  void OnQRLoginCancelled();
  void OnQRLoginSucceeded(const DataBag& event);

  // views.cpp
  void ShowIdleView();
  void ShowLoginingView(bool animate);
  void ShowLoginingHead(IWkImage* head, WORD status);
  void SetLoginingAccount(const CZvStringW& account);
  void FitLoginingLabel();
  void RefreshLoginingText();
  void UpdateOperateLogo(bool logining);
  void ReportBannerShown(bool shown);
  void TimeBanner();
  void LoadLoginLogoConfig();
  void CreateBackFlash();

  // login_button.cpp
  void BeginLogin() override;
  void OnClickLoginButton();
  void StartLogin();
  bool DoSingleLogin();
  void ShowLoginRefusal(const CZvStringW& text);
  bool LeaveOutIfRefused(size_t index, AccountsLeftOut& leftOut);
  AccountsLeftOut LeaveOutRefusedAccounts();
  void UntickAccount(size_t index);

  // spare.cpp
  void StartSpareProcess();
  void WatchSpareProcess();

  // hand_over.cpp
  void LoginAll();
  void LaunchNextLoginProcess();
  void LaunchAccount();
  void WatchAccount();
  void FinishHandOver();
  void EndHandOver();
  CZvStringW FormatArgumentOfAccount() const;
  void OnChildLoginSucceeded();
  void ShowChildLoginFailure();
  void ShowLostProcessFailure();

  // cancel.cpp
  void InitMainPanel();
  bool CancelSingleLogin();
  bool ForceSpareToEnd(BYTE state);
  bool AskSpareToCancel();
  bool IsSpareSigningIn() const;

  // login_process.cpp
  bool HasBeenReplaced();
  bool HasSignedIn();
  void MarkOwnLoginState(BYTE bits);
  void CheckCancelLogin();
  void CheckHostWindow();
  void PublishFailure(LoginResult code, DataBag failInfo);
  void BecomePanel();

  LoginMode m_nMode = LoginMode::None;
  LoginViewState m_nLoginState = LoginViewState::Idle;
  bool m_bFrameCreated = false;
  bool m_bAnimateLoginStart = true;
  bool m_bQRLogin = false;
  bool m_bBannerUp = false;       // Until the window ends; it counts as shown only while the window is on the screen.
  bool m_bBannerCovered = false;  // By a card that shows in place of the form.
  bool m_bBannerTimed = false;    // Its show time is running.
  bool m_bPulseRising = false;
  bool m_bSwitchNotSavedTold = false;  // Once in a process is enough, however often the user switches.
  int m_nPulseAlpha = 255;
  int m_nHintFrame = 0;
  CZvStringW m_strLoginingText;
  size_t m_nLoginingDots = 1;
  Debounce m_loginDebounce{1000ms};
  MultiLoginAccountList m_accountList;

  CZvStringW m_strMappingName;
  ClientProcess m_spare;  // Only while it has no login.
  int m_spareRestarts = 0;
  bool m_bKeepAccountBoxFocus = false;  // The next spare is not to take the keyboard from a refused account.
  std::optional<HandOver> m_handOver;
  DWORD m_dwChildIndex = 0;

  CComPtr<IWkFrame> m_pMiniHiddenWnd;
  Controls m_controls;
  Fades m_fades;
  FrameEventBinder<CLoginMainFrame> m_frameBinder{this};
  FrameMessageBinder<CLoginMainFrame> m_hiddenWndMessages{this};
  Timers<Timer> m_timers{this, &CLoginMainFrame::OnTimer};
  AsyncCallbacks<Async> m_async{this, &CLoginMainFrame::OnAsyncCallback};
  Subscription<ISigndeckEventSink> m_eventSink{
      {.onLoginProcessEvent = {}, .onSigndeckEvent = {this, &CLoginMainFrame::OnSigndeckEvents}}};
};

inline CComPtr<ILoginMainFrame> CreateLoginMainFrame() { return CreateComObject<CLoginMainFrame>(); }

// The path of a node of the window's layout file.
inline CZvStringW MainFrameLayout(LPCWSTR node) {
  return CZvStringW(L"platformxtml:Signdeck2\\LoginMainFrame.xml|") + node;
}
