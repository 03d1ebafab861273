// The panels that the window shows, one for each mode. Each is made when it is first needed.

#include <fwbase/multi_login.h>

#include "framework/main_window.h"
#include "panel/account_pages.h"
#include "panel/main_frame/main_frame.h"
#include "panel/single_panel.h"
#include "services/accounts.h"
#include "services/command_line.h"
#include "services/resources.h"

STDMETHODIMP CLoginMainFrame::SwitchLoginMode(LoginMode mode, BOOL animate) {
  if (!m_pMainPanel) return E_FAIL;

  if (mode != m_nMode) {
    DismissMessages();
    m_nMode = mode;
    CallIfPresent(m_pLoginButton, &IWkWin::SetAlpha, 255);
    if (mode == LoginMode::Single) ShowSinglePanel(animate);
    if (mode == LoginMode::Multi) ShowMultiPanel(animate);
    if (mode == LoginMode::QRCode) ShowQRView();
  }
  if (mode == LoginMode::Single) SetGlobalValue(m_pPwdCtrl);
  return S_OK;
}

void CLoginMainFrame::ShowSinglePanel(bool animate) {
  EnsureSinglePanel();
  CallIfPresent(m_controls.switchButton, &IWkWin::SetTooltip,
                LoadPlatformString(L"Signdeck_SwitchToMultiAccountLogin"));
  CallIfPresent(m_controls.switchButton, &IWkWin::SetSkinName, L"LoginSingleButton");

  LeaveMultiPanel(animate);
  ShowOpaque(m_controls.singlePanel);
  ShowControl(m_controls.backFlash);
  EnableControl(m_pLoginButton);
  if (!HasPreProcessSwitch()) EnsurePasswordControl();
}

void CLoginMainFrame::EnsureSinglePanel() {
  auto& panel = m_controls.singlePanel;
  if (panel) return;
  panel = CreateComObject<CSingleSigndeck>();
  CallIfPresent(panel, &IWkElement::OnCreate, m_pMainPanel, nullptr);

  m_pMainFrame = this;
  m_pOptionCtrl = FindChildControl<IWkOptionCtrl>(panel, L"OptionCtrl");
  m_controls.passwordParent = FindChildControl(panel, L"pwd_parent");
  m_accountForm.Attach(FindChildControl<IWkComboBox>(panel, L"Account_Cbx"), FindChildControl(panel, L"AccountImage"),
                       FindChildControl(panel, L"AccountImageBkg"));
  SetUpLinks();
  if (!Util::MultiLogin::GetIfLoginProcess()) EnsurePasswordControl();

  m_accountForm.Dress();
  CallIfPresent(m_pOptionCtrl, &IWkOptionCtrl::SetStatus, kStatusOnline);
  FillAccountBox();
  BindPanelEvents();
}

void CLoginMainFrame::SetUpLinks() {
  constexpr PixColor kLinkColor = 0xFF005F95;
  const auto font = Util::Wk::Create<IWkFont>();
  const auto setUp = [&](LPCWSTR name, LPCWSTR descriptionKey, auto open) {
    const auto link = FindChildControl<IWkLinkLabel>(m_controls.singlePanel, name);
    m_frameBinder.Bind(link, WkEvent::kLinkClick, open);
    CallIfPresent(link, &IWkLinkLabel::SetLinkStyle, LoadPlatformString(descriptionKey), kLinkColor, font, L"leftNode",
                  L"arrow");
  };
  setUp(L"NewAccount", L"Signdeck_NewAccount_MSAA", [] { OpenRegisterPage(); });
  setUp(L"ForgetPwd", L"Signdeck_ForgetPwd_MSAA", [this] { OpenForgetPasswordPage(m_accountForm.Text()); });
}

void CLoginMainFrame::EnsurePasswordControl() {
  if (m_pPwdCtrl || !m_controls.passwordParent) return;
  m_pPwdCtrl = CreateWkFrameFromLayout<IWkPwdCtrl>(MainFrameLayout(L"Pwd_Ctrl"), m_controls.passwordParent);
  if (!m_pPwdCtrl) return;

  UpdateWindow(Window());
  OnIpcPwdClientCreated();
  SetPasswordCue(m_pPwdCtrl);
  m_frameBinder.Bind(m_pPwdCtrl, WkEvent::kPwdEdited, [this] { OnPasswordEdited(); });
  ShowSavedPassword();
}

void CLoginMainFrame::OnIpcPwdClientCreated() {
  // What a login process finds in the slot is the edit of its panel's spare.
  if (Util::MultiLogin::GetIfLoginProcess()) return;
  if (const HWND window = IPCHandler::GetHwnd(IpcWnd_PwdClient)) {
    CallIfPresent(CComQIPtr<IWkPwdHost>(m_pPwdCtrl), &IWkPwdHost::SetClientWindow, window);
  }
}

IWkFrame* CLoginMainFrame::PanelOfMode() const {
  if (m_nMode == LoginMode::Multi) return m_controls.multiPanel;
  return m_nMode == LoginMode::Single ? m_controls.singlePanel.Get() : nullptr;
}

void CLoginMainFrame::RefreshAccountList() {
  m_accountList = {};
  if (m_nMode == LoginMode::Multi) {
    CallIfPresent(m_controls.multiPanel, &IMultiSigndeck::GetAccounts, &m_accountList);
  } else if (m_nMode == LoginMode::QRCode) {
    CallIfPresent(m_controls.qrPanel, &IQRSigndeck::GetAccountList, m_accountList);
  } else {
    m_accountList.entries.push_back({.account = Trim(m_accountForm.Text()),
                                     .password = m_bufPwd.IsEmpty() ? ReadPasswordData(m_pPwdCtrl) : m_bufPwd,
                                     .status = GetChosenStatus()});
  }
}
