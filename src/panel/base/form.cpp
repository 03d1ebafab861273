// The controls of the single-account form.

#include <basekit/account.h>

#include "dialogs/delete_account.h"
#include "dialogs/modal_message_box.h"
#include "dialogs/simple_exception_frame.h"
#include "framework/controls.h"
#include "panel/base/panel_base.h"
#include "services/resources.h"

void CFwSigndeckBase::BindPanelEvents() {
  m_binder.Bind(m_pOptionCtrl, WkEvent::kOptionRememberPwd,
                [this](const DataBag& event) { OnOptionChecked(m_bRememberPwd, event); });
  m_binder.Bind(m_pOptionCtrl, WkEvent::kOptionAutoLogin,
                [this](const DataBag& event) { OnOptionChecked(m_bAutoLogin, event); });
}

void CFwSigndeckBase::ReleasePanelControls() {
  m_baseCallbacks.EraseAll();
  m_binder.UnbindAll();
  m_accountForm.Detach();
  m_pMainFrame = nullptr;
  m_pMainPanel.Reset();
  m_pPwdCtrl.Reset();
  m_pOptionCtrl.Reset();
  m_pLoginButton.Reset();
}

void CFwSigndeckBase::FillAccountBox() { m_cSavedAccountCount = static_cast<BYTE>(m_accountForm.FillList()); }

void CFwSigndeckBase::FocusLoginInput() {
  if (m_accountForm.Text().empty() || !m_pPwdCtrl) {
    FocusControl(m_accountForm.Box());
  } else {
    ActivatePassword();
  }
}

void CFwSigndeckBase::ActivatePassword() { CallIfPresent(m_pPwdCtrl, &IWkPwdCtrl::Activate, TRUE); }

bool CFwSigndeckBase::ValidateAccount() {
  if (Util::Misc::IsValidAccount(m_strAccount)) return true;

  m_accountForm.ClearText();
  FocusControl(m_accountForm.Box());
  if (m_strAccount.empty()) {
    m_accountForm.ShowTip(LoadPlatformString(L"Signdeck_CantZero"));
  } else {
    ShowPanelMessage(LoadPlatformString(L"Signdeck_InvalidAccountPrompt"));
  }
  return false;
}

bool CFwSigndeckBase::IsOptionChecked(WkOption option) const {
  BOOL checked = FALSE;
  CallIfPresent(m_pOptionCtrl, &IWkOptionCtrl::GetCheck, option, &checked);
  return checked;
}

WORD CFwSigndeckBase::GetChosenStatus() const { return ReadValue(m_pOptionCtrl, &IWkOptionCtrl::GetStatus); }

void CFwSigndeckBase::SetChosenStatus(WORD status) { CallIfPresent(m_pOptionCtrl, &IWkOptionCtrl::SetStatus, status); }

void CFwSigndeckBase::ShowSavedPassword() {
  const auto notTyped = m_accountForm.Suspend();
  ShowRememberedPassword(m_pPwdCtrl, !m_bufPwd.IsEmpty());
}

void CFwSigndeckBase::OnPasswordEdited() {
  if (m_accountForm.IsReady()) ClearPasswordBuffers();
}

void CFwSigndeckBase::OnOptionChecked(bool& choice, const DataBag& event) {
  if (!m_accountForm.IsReady()) return;
  choice = event.Get(WkKey::kChecked);
  if (m_accountForm.Text() == m_strAccount) m_accountChoices[m_strAccount] = {m_bAutoLogin, m_bRememberPwd};
}

void CFwSigndeckBase::DeleteAccount(const DataBag& event) {
  // The window may be closed, and the frame let go, while the question is up.
  const CComPtr<ILoginMainFrame> keepAlive = m_pMainFrame;
  const AccountDeletion outcome =
      DeleteSavedAccount(event, m_pMainPanel, FindChildControl(m_pMainFrame, L"singlepanel"), m_pPwdCtrl);
  FocusControl(m_accountForm.Box());
  if (outcome == AccountDeletion::InUse) return ShowPanelMessage(LoadPlatformString(L"Signdeck_DelAccount_InUse"));
  if (outcome == AccountDeletion::RemovedWithMessages) OnAccountDeleted(GetAccountToDelete(event));
  m_accountForm.OnTextChanged();
}

void CFwSigndeckBase::ShowPanelMessage(const CZvStringW& text) const { ShowSimpleMessage(text, m_pMainPanel); }

void CFwSigndeckBase::DismissMessages() const { RaiseFrameEvent(m_pMainPanel, kPanelEventDismissMessages); }

void CFwSigndeckBase::OnScanVirusEvent(ScanState state) {
  if (!m_pMainFrame) return;

  if (state == ScanState::Scanning) {
    EnableLoginControls(false);
    // Moving the keyboard away closes the list.
    if (ReadValue(m_accountForm.Box(), &IWkComboBox::GetDropState)) ActivatePassword();
  } else if (state == ScanState::Finished) {
    EnableLoginControls(true);
    FocusLoginInput();
  }
  m_pMainFrame->SelectLayout(state == ScanState::Finished ? L"MiniSigndeck_window" : L"MiniSigndeck2_window");
}

void CFwSigndeckBase::EnableLoginControls(bool enable) {
  EnableControl(m_pPwdCtrl, enable);
  EnableControl(m_pLoginButton, enable);
  EnableControl(m_pOptionCtrl, enable);
}

void CFwSigndeckBase::OnAsyncCallback(Async id) {
  // The host may close the window, and let go of the frame, in either of the last two.
  const CComPtr<ILoginMainFrame> keepAlive = m_pMainFrame;
  switch (id) {
    case Async::FocusInput: FocusLoginInput(); break;
    case Async::HandOverRequest: NotifyLoginStep(LoginFrameEvent::kLoginRequest, std::exchange(m_pRequest, {})); break;
    case Async::ShowUpdatePrompt: CModalMessageBox::ShowUpdatePrompt(m_pMainPanel, m_strFailText); break;
  }
}
