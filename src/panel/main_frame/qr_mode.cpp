// The window in its QR-code mode. The panel does the talking; the window starts the login when the phone has confirmed.

#include <algorithm>

#include "framework/window_animation.h"
#include "modes/qr/qr_window_hook.h"
#include "panel/main_frame/main_frame.h"
#include "services/report_ids.h"
#include "services/usage_counters.h"

void CLoginMainFrame::SetUpQRLogin() {
  QRLoginWindowHook::GetInstance().Hook(Window());
  if (CheckFirstTimeQRLogin()) m_timers.SetInterval(Timer::QRButtonPulse, 50ms);
}

void CLoginMainFrame::PulseQRModeButton() {
  constexpr int kFaintest = 80;
  constexpr int kOpaque = 255;
  constexpr int kStep = 10;

  const int next = m_nPulseAlpha + (m_bPulseRising ? kStep : -kStep);
  m_nPulseAlpha = std::clamp(next, kFaintest, kOpaque);
  if (next != m_nPulseAlpha) m_bPulseRising = !m_bPulseRising;
  CallIfPresent(m_controls.qrModeButton, &IWkWin::SetAlpha, static_cast<BYTE>(m_nPulseAlpha));
}

void CLoginMainFrame::OnQRModeBtnClick() {
  // The button can still be pressed while it fades at the start of a login.
  if (m_handOver) return;
  ReportById(ReportId80029d4);
  SwitchLoginMode(LoginMode::QRCode, /*animate=*/FALSE);
  m_timers.Erase(Timer::QRButtonPulse);
  CallIfPresent(m_controls.qrModeButton, &IWkWin::SetAlpha, 255);
}

void CLoginMainFrame::ShowQRView() {
  constexpr POINT kOffStage{400, 0};

  HideControl(m_controls.multiPanel);
  HideControl(m_controls.singlePanel);
  CloseControl(FindChildControl(AsFrame(), L"SimpleExceptionFrame"));
  EnsureQRPanel();
  CallIfPresent(m_controls.qrPanel, &IQRSigndeck::Reset, TRUE);
  HideControl(m_controls.assistantFrame);
  AnimateWindowMoveFade2(m_controls.qrPanel, kOffStage, {}, 0, 255);
  FocusControl(FindChildControl(m_controls.qrPanel, L"CancelBtn"));
  HideControl(m_controls.backFlash);
}

void CLoginMainFrame::EnsureQRPanel() {
  auto& panel = m_controls.qrPanel;
  if (panel) return;
  panel = CreateQRSigndeck();
  CallIfPresent(panel, &IWkElement::OnCreate, m_pMainPanel, nullptr);
  m_frameBinder.Bind(panel, QRPanelEvents::kCancelled, &CLoginMainFrame::OnQRLoginCancelled);
  m_frameBinder.Bind(panel, QRPanelEvents::kSucceeded, &CLoginMainFrame::OnQRLoginSucceeded);
  QRLoginWindowHook::GetInstance().SetPanel(panel);
}

void CLoginMainFrame::OnQRLoginCancelled() {
  ShowControl(m_controls.settingButton);
  SwitchLoginMode(LoginMode::Single, /*animate=*/FALSE);
  ShowControl(m_controls.assistantFrame);
  FocusLoginInput();
}

// LoginIpc_QRSuccess follows, and presses the login button.
void CLoginMainFrame::OnQRLoginSucceeded(const DataBag& event) {
  m_bQRLogin = true;
  // Loaded, not only shown: if this login fails, the form must not pair the account with another one's saved password.
  CFwSigndeckBase::LoadAccount(event.Get(QRPanelEvents::kAccountName));
  StartSpareProcess();
}
