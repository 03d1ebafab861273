// The two faces of the window: the form, and the view that it shows while a login runs.

#include <fwbase/multi_login.h>
#include <signdeck/host_services.h>

#include "dialogs/operate_logo_frame.h"
#include "panel/background.h"
#include "panel/main_frame/main_frame.h"
#include "services/capable_machine.h"
#include "services/command_line.h"
#include "services/reports/data_report_mgr.h"
#include "services/resources.h"

using Util::MultiLogin::GetIfLoginProcess;

namespace {

constexpr size_t kMostLoginingDots = 3;

}  // namespace

STDMETHODIMP CLoginMainFrame::SetLoginState(LoginViewState state) {
  const CComPtr<IWkFrame> keepAlive = AsFrame();
  m_nLoginState = state;
  CloseControl(std::exchange(m_controls.modalMask, nullptr));

  switch (state) {
    case LoginViewState::Idle:
      EndHandOver();
      ShowIdleView();
      break;
    case LoginViewState::Logining:
      ShowLoginingView(m_bAnimateLoginStart && (!GetIfLoginProcess() || HasSingleLoginSwitch()));
      break;
    case LoginViewState::Closing: Close(); break;
  }
  return S_OK;
}

void CLoginMainFrame::ShowIdleView() {
  SetIdleMode(TRUE);
  if (m_bFrameCreated && !IsCapableMachine()) CallIfPresent(m_controls.backFlash, &IWkWin::SetAlpha, 255);
  CallFlashLogon(m_controls.backFlash, /*ended=*/true);

  for (const Timer timer : {Timer::FadeInCancel, Timer::LoginingViewSettled, Timer::LoginingDots})
    m_timers.Erase(timer);
  HideControl(m_controls.loginingFrame);
  HideControl(m_controls.loginStateFrame);
  UpdateOperateLogo(/*logining=*/false);

  CallIfPresent(m_controls.assistantFrame, &IWkWin::StopAnimation, m_fades.assistantOut);
  CallIfPresent(m_controls.assistantFrame, &IWkWin::SetAlphaLayer, FALSE);
  ShowOpaque(m_controls.assistantFrame);
  EnableControl(m_controls.settingButton);
  EnableControl(m_pLoginButton);

  CallIfPresent(PanelOfMode(), &IWkWin::StopAnimation, m_fades.panelOut);
  ShowOpaque(PanelOfMode());
  if (m_nMode != LoginMode::Single || !m_controls.singlePanel) return;

  FireEvent(&ILoginStateSink::OnLoginEnd, L"OnLoginEnd");
  if (HasSingleLoginSwitch() || HasPreProcessSwitch()) return;

  EnsurePasswordControl();
  m_timers.SetTimeout(Timer::FocusInput, 200ms);
  if (GetIfLoginProcess()) LoadAccount(g_strLoginAccount.c_str());
}

void CLoginMainFrame::ShowLoginingView(bool animate) {
  SetIdleMode(FALSE);
  if (!IsCapableMachine()) CallIfPresent(m_controls.backFlash, &IWkWin::SetAlpha, 0);
  EnableControl(m_controls.settingButton, false);
  CallFlashLogon(m_controls.backFlash, /*ended=*/false);

  // A QR login has loaded its account into the form as well.
  if (m_nMode != LoginMode::Multi) {
    ShowLoginingHead(m_accountForm.HeadImage(), ReadValue(m_pOptionCtrl, &IWkOptionCtrl::GetStatus));
  }
  ShowControl(m_controls.loginStateFrame);
  ShowControl(m_controls.loginingFrame);
  ShowControl(m_controls.cancelButton, !animate);

  if (animate) {
    RestartAnimation(PanelOfMode(), m_fades.panelOut);
    RestartAnimation(m_controls.assistantFrame, m_fades.assistantOut);
    CallIfPresent(m_controls.assistantFrame, &IWkWin::SetAlphaLayer, TRUE);
    m_timers.SetTimeout(Timer::FadeInCancel, 500ms);
    m_timers.SetTimeout(Timer::LoginingViewSettled, 1200ms);
  } else {
    HideControl(PanelOfMode());
    HideControl(m_controls.assistantFrame);
    FocusControl(m_controls.cancelButton);
  }

  FireEvent(&ILoginStateSink::OnLoginStart, L"OnLoginStart");
  DismissMessages();
  UpdateOperateLogo(/*logining=*/true);
  m_bAnimateLoginStart = true;
}

void CLoginMainFrame::ShowLoginingHead(IWkImage* head, WORD status) {
  IWkElement* view = m_controls.loginStateFrame;
  if (head) CallIfPresent(FindChildControl(view, L"loginStateHead"), &IWkWin::SetBkImage, head);
  CallIfPresent(FindChildControl<IWkOptionCtrl>(view, L"loginStateStatus"), &IWkOptionCtrl::SetStatus, status);
}

void CLoginMainFrame::SetLoginingAccount(const CZvStringW& account) {
  constexpr size_t kLongestShownWhole = 22;
  constexpr size_t kShownOfLonger = 20;
  const CZvStringW shown = account.size() > kLongestShownWhole ? account.substr(0, kShownOfLonger) + L"..." : account;
  m_strLoginingText =
      Format(L"%s%s%s%s", LoadPlatformString(L"Login_beLogining"), LoadPlatformString(L"LoginMainFrame_Sign1"), shown,
             LoadPlatformString(L"LoginMainFrame_Sign2"));
  FitLoginingLabel();
  RefreshLoginingText();
}

// The label is as wide as the text with all its dots and shows it from the left, so that the words keep their place
// while the dots come and go.
void CLoginMainFrame::FitLoginingLabel() {
  IWkLinkLabel* label = m_controls.loginState;
  if (!label) return;
  SIZE full{};
  label->SetText((m_strLoginingText + CZvStringW(kMostLoginingDots, L'.')).c_str());
  if (FAILED(label->MeasureText(ReadValue(m_controls.loginStateFrame, &IWkWin::GetSize).cx, &full))) return;
  label->SetSize(full.cx, ReadValue(label, &IWkWin::GetSize).cy);
}

void CLoginMainFrame::RefreshLoginingText() {
  constexpr PixColor kColor = 0xFF088BD6;
  SetControlText(m_controls.loginState, m_strLoginingText + CZvStringW(m_nLoginingDots, L'.'));
  CallIfPresent(m_controls.loginState, &IWkTextLabel::SetTextColor, kColor);
  m_nLoginingDots = m_nLoginingDots % kMostLoginingDots + 1;
}

void CLoginMainFrame::UpdateOperateLogo(bool logining) {
  auto& logo = m_controls.operateLogo;
  if (!logining) {
    CallIfPresent(m_controls.staticBack, &IWkWin::StopAnimation, m_fades.backgroundHold);
    CallIfPresent(logo, &IWkWin::StopAnimation, m_fades.logoIn);
    ShowOpaque(m_controls.staticBack);
    HideControl(logo);
    return;
  }

  if (!logo) logo = CreateOperateLogoFrame();
  if (!m_pMainPanel || !ReadValue(logo, &IOperateLogoFrame::HasContent)) return;
  if (!GetParentFrame(logo)) logo->OnCreate(m_pMainPanel, nullptr);

  logo->SetAlpha(0);
  ShowControl(logo);
  RestartAnimation(m_controls.staticBack, m_fades.backgroundHold);
  RestartAnimation(logo, m_fades.logoIn);
}

void CLoginMainFrame::ReportBannerShown(bool shown) {
  m_bBannerUp = shown;
  TimeBanner();
}

// Each time on the screen is counted once: from when the window shows the banner until it is hidden or minimised,
// a card covers the banner or turns the whole panel away, or the window ends.
void CLoginMainFrame::TimeBanner() {
  const HWND window = Window();
  const bool seen = m_bBannerUp && !m_bBannerCovered && IsControlShown(m_pMainPanel);
  const bool onScreen = seen && window && IsWindowVisible(window) && !IsIconic(window);
  if (onScreen == m_bBannerTimed) return;
  m_bBannerTimed = onScreen;
  CallIfPresent(QueryDataReportMgr(),
                onScreen ? &ILoginDataReportMgr::BannerShowStart : &ILoginDataReportMgr::BannerShowEnd);
}

void CLoginMainFrame::LoadLoginLogoConfig() {
  ReportBannerShown(true);
  if (!QueryPlatformService<ILogoConfigService>()) return;
  if (m_controls.backFlash && !IsFlashVersionUsable()) m_controls.backFlash->SetAlpha(0);
  SetStaticBackground(m_controls.staticBack);
}

void CLoginMainFrame::CreateBackFlash() {
  if (m_controls.backFlash || !m_controls.staticBack || !IsCapableMachine() || !IsFlashVersionUsable()) return;
  m_controls.backFlash =
      CreateWkFrameFromLayout<IWkFlashCtrl>(MainFrameLayout(L"BackFlashCtrl"), m_controls.staticBack);
  SetTimeOfDayBackground(m_controls.backFlash);
}
