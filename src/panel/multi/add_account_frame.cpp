#include "panel/multi/add_account_frame.h"

#include "dialogs/delete_account.h"
#include "dialogs/simple_exception_frame.h"
#include "framework/account_completion.h"
#include "framework/main_window.h"
#include "modes/face/account_event.h"
#include "services/resources.h"
#include "services/saved_login.h"

bool CAddAccountFrame::BindControls(IWkFrame* panel) {
  m_panel = panel;
  m_pFrameWin = FindChildControl(panel, L"AddAccountFrame");
  const auto box = FindChildControl<IWkComboBox>(panel, L"Account_Cbx");
  if (!m_pFrameWin || !box) return false;

  m_accountForm.Attach(box, FindChildControl(panel, L"AccountImage"), FindChildControl(panel, L"AccountImageBkg"));
  m_pPwdCtrl = FindChildControl<IWkPwdCtrl>(panel, L"Pwd_Ctrl");
  m_pOptionCtrl = FindChildControl<IWkOptionCtrl>(panel, L"OptionCtrl");
  SetPasswordCue(m_pPwdCtrl);
  m_binder.Bind(m_pPwdCtrl, WkEvent::kPwdEdited, &CAddAccountFrame::OnPasswordEdited);
  m_binder.Bind(FindChildControl(panel, L"AddAccountFrame_OK"), WkEvent::kClick,
                [this] { AddAccount(/*byClick=*/true); });
  m_binder.Bind(FindChildControl(panel, L"AddAccountFrame_Cancel"), WkEvent::kClick, &CAddAccountFrame::Hide);
  return true;
}

void CAddAccountFrame::Unbind() {
  m_binder.UnbindAll();
  m_accountForm.Detach();
  m_pFrameWin.Reset();
  m_pPwdCtrl.Reset();
  m_pOptionCtrl.Reset();
}

void CAddAccountFrame::ShowForAdd() {
  Reset({});
  Show();
}

void CAddAccountFrame::ShowForEdit(size_t index) {
  if (index >= m_accounts.size()) return;
  m_editIndex = index;
  Reset(m_accounts[index].account);
  Show();
}

void CAddAccountFrame::FocusAccountBox() {
  CallIfPresent(m_pPwdCtrl, &IWkPwdCtrl::Activate, FALSE);
  FocusControl(m_accountForm.Box());
}

CAddAccountFrame::Outcome CAddAccountFrame::AddSavedAccount(const CZvStringW& account) {
  Reset(account);
  return AddAccount(/*byClick=*/false);
}

void CAddAccountFrame::Show() {
  ShowControl(m_pFrameWin);
  m_hooks.openChanged(true);
}

void CAddAccountFrame::Hide() {
  m_editIndex.reset();
  m_bufSavedPwd.Clear();
  CallIfPresent(m_pPwdCtrl, &IWkPwdCtrl::Clear);
  if (!IsControlShown(m_pFrameWin)) return;
  HideControl(m_pFrameWin);
  m_hooks.openChanged(false);
}

void CAddAccountFrame::Reset(CZvStringW account) {
  m_accountForm.SetReady(false);
  m_accountForm.Dress();
  m_accountForm.FillList();

  for (const DataBag& record : GetSavedAccountList().Bags()) {
    if (account.empty() && !FindAccount(m_accounts, GetAccountString(record))) account = GetAccountString(record);
  }
  LoadAccount(account);
  m_accountForm.SelectAll(/*noScroll=*/true);
}

void CAddAccountFrame::LoadAccount(const CZvStringW& account) {
  const DataBag record = GetAccountInfo(account);
  const RememberedPassword saved = record ? ReadRememberedPassword(account) : RememberedPassword{};
  m_bufSavedPwd = saved.record;

  m_accountForm.SetReady(false);
  m_accountForm.ShowAccount(account);
  ShowRememberedPassword(m_pPwdCtrl, !m_bufSavedPwd.IsEmpty());
  CallIfPresent(m_pOptionCtrl, &IWkOptionCtrl::SetCheck, WkOption::RememberPwd, saved.remembered);
  CallIfPresent(m_pOptionCtrl, &IWkOptionCtrl::SetStatus, GetSavedStatus(record));
  m_accountForm.SetReady(true);
}

void CAddAccountFrame::OnPasswordEdited() {
  if (m_accountForm.IsReady()) m_bufSavedPwd.Clear();
}

CAddAccountFrame::Outcome CAddAccountFrame::AddAccount(bool byClick) {
  const auto account = ValidateAccount();
  if (!account) return Outcome::NotAnAccount;

  const CZvBuffer typed = ReadPasswordData(m_pPwdCtrl);
  if (typed.IsEmpty()) {
    if (m_pPwdCtrl && IsControlShown(m_pFrameWin)) m_pPwdCtrl->SetFocus(/*prompt=*/TRUE);
    return Outcome::NoPassword;
  }
  if (const auto listed = FindAccount(m_accounts, *account); listed && listed != m_editIndex) {
    ShowMessage(L"IDS_MULTI_LOGIN_ADD_ACCOUNT_REPEATED");
    return Outcome::Listed;
  }
  if (!m_editIndex && m_accounts.size() == kMaxLoginAccounts) return Outcome::NoRoom;

  (m_editIndex ? m_accounts[*m_editIndex] : m_accounts.emplace_back()) = {
      .account = *account,
      .password = m_bufSavedPwd.IsEmpty() ? typed : m_bufSavedPwd,
      .headImage = m_accountForm.HeadImage(),
      .status = ReadValue(m_pOptionCtrl, &IWkOptionCtrl::GetStatus),
  };
  m_hooks.listChanged(byClick);
  Hide();
  return Outcome::Added;
}

std::optional<CZvStringW> CAddAccountFrame::ValidateAccount() {
  // An address may well begin with a zero; a number does not.
  const CZvStringW text = Trim(m_accountForm.Text());
  const CZvStringW account = Util::Misc::IsEmailAccount(text) ? text : TrimLeadingZeros(text);
  if (Util::Misc::IsValidAccount(account)) return account;

  m_accountForm.ClearText();
  if (!IsControlShown(m_pFrameWin)) return std::nullopt;
  FocusControl(m_accountForm.Box());
  if (text.empty()) {
    m_accountForm.ShowTip(LoadPlatformString(L"Signdeck_CantZero"));
  } else {
    ShowMessage(L"Signdeck_InvalidAccountPrompt");
  }
  return std::nullopt;
}

// The panel's own list keeps the account.
void CAddAccountFrame::DeleteAccount(const DataBag& event) {
  const CComPtr<IWkFrame> panel = m_panel;
  const CZvStringW account = GetAccountToDelete(event);
  const AccountDeletion outcome = DeleteSavedAccount(event, GetMainPanel(), panel, m_pPwdCtrl);
  if (outcome == AccountDeletion::RemovedWithMessages) FireFaceLoginAccountEvent(panel, account);
  m_accountForm.OnTextChanged();
  // The box has given the main frame its login button back.
  if (IsControlShown(m_pFrameWin)) m_hooks.openChanged(true);
  if (outcome == AccountDeletion::InUse) ShowMessage(L"Signdeck_DelAccount_InUse");
}

// Loading the saved list is nothing that the user has done wrong.
void CAddAccountFrame::ShowMessage(LPCWSTR key) const {
  if (!IsControlShown(m_pFrameWin)) return;
  const auto owner = GetMainPanel();
  ShowSimpleMessage(LoadPlatformString(key), owner ? owner.Get() : m_panel);
}
