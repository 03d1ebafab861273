// Making an account the current one, and signing it in at start.

#include <fwbase/multi_login.h>
#include <sharekit/convert.h>

#include "framework/broken_skin.h"
#include "framework/controls.h"
#include "panel/base/panel_base.h"
#include "panel/panel_log.h"
#include "panel/refusal.h"
#include "services/command_line.h"
#include "services/saved_login.h"

void CFwSigndeckBase::LoadAccount(CZvStringW account) {
  ResetAccountFields();
  m_strAccount = std::move(account);
  NotifyAccountChanged();

  const DataBag record = GetAccountInfo(m_strAccount);
  Choices choices{};
  if (record) {
    const RememberedPassword saved = ReadRememberedPassword(m_strAccount);
    m_bufPwd = saved.record;
    const Choices savedChoices{saved.remembered && record.Get(AccountRecord::kAutoLogin), saved.remembered};
    choices = m_accountChoices.try_emplace(m_strAccount, savedChoices).first->second;
  }

  ApplyLoginInfo(DataBag::Create()
                     .Set(LoginInfoData::kAccount, m_strAccount)
                     .Set(LoginInfoData::kPwdEditRemember, choices.rememberPwd && !m_bufPwd.IsEmpty())
                     .Set(LoginInfoData::kRememberPwd, choices.rememberPwd)
                     .Set(LoginInfoData::kAutoLogin, choices.autoLogin)
                     .Set(LoginInfoData::kStatus, GetSavedStatus(record)));
}

HRESULT CFwSigndeckBase::ApplyLoginInfo(const DataBag& info) {
  m_accountForm.SetReady(false);
  m_strAccount = info.Get(LoginInfoData::kAccount);
  m_bRememberPwd = info.Get(LoginInfoData::kRememberPwd);
  m_bAutoLogin = info.Get(LoginInfoData::kAutoLogin);
  m_accountForm.ShowAccount(m_strAccount);

  // A saved password is only ever used while the field shows its dots.
  ClearPasswordBuffers();
  if (info.Get(LoginInfoData::kPwdEditRemember)) {
    LoadSavedPassword();
    if (!IsSavedPasswordRecord(m_bufPwd)) ClearPasswordBuffers();
  }
  ShowSavedPassword();

  if (!m_pOptionCtrl) {
    QuitOnBrokenSkin();
    return E_FAIL;
  }
  m_pOptionCtrl->SetCheck(WkOption::RememberPwd, m_bRememberPwd);
  m_pOptionCtrl->SetCheck(WkOption::AutoLogin, m_bAutoLogin);
  SetChosenStatus(info.Get(LoginInfoData::kStatus));

  m_accountForm.SetReady(true);
  return S_OK;
}

void CFwSigndeckBase::LoadLastLoginAccount() {
  if (const DataBag record = BuildLastLoginState()) {
    m_strAccount = GetAccountString(record);
    m_dwUin = record.Get(AccountRecord::kUin);
  }
}

bool CFwSigndeckBase::LoadInitialAccount() {
  LoadAccount(m_strInitialAccount.empty() ? m_strAccount : m_strInitialAccount);
  return AutoLogin();
}

bool CFwSigndeckBase::AutoLogin() {
  m_bAutoLoginPending = false;
  // Such a process has been told whom to sign in.
  if (Util::MultiLogin::GetIfLoginProcess() || Util::MultiLogin::GetMultiLoginInfo()) return false;
  if (Util::SSOLogin::GetSSOLoginInfo()) return false;

  const DataBag record = GetAutoLoginAccount();
  if (!record) return false;

  // A host that merely asks to show another account must not cost the user the setting.
  const CZvStringW account = record.Get(AccountRecord::kAccountValue);
  if (!m_strInitialAccount.empty() && m_strInitialAccount != account) return false;
  if (account != m_strAccount) {
    WriteLog(LogLevel::Progress, kPanelLog, L"%s", L"CFwSigndeckBase::AutoLogin");
    ClearAutoLoginAccount();
    return false;
  }

  if (!ReadValue(m_pPwdCtrl, &IWkPwdCtrl::GetFilledFlag)) m_scanVirus.SetLoadPwdFlag(false);
  return AutoLoginAccount(record);
}

bool CFwSigndeckBase::AutoLoginAccount(const DataBag& record) {
  if (HasCmdLineOption(L"noAutoLogin")) return false;

  m_strAccount = GetAccountString(record);
  NotifyAccountChanged();
  ShowAccountInfo(DataBag::Create().Set(LoginInfoData::kAccount, m_strAccount));

  const RememberedPassword saved = ReadRememberedPassword(m_strAccount);
  if (!saved.remembered) return false;
  m_accountChoices[m_strAccount] = {.autoLogin = true, .rememberPwd = true};
  if (saved.record.IsEmpty() || FindLoginRefusal(m_strAccount)) return false;

  LoadSavedLoginData(record);
  m_bAutoLoginPending = true;
  BeginLogin();
  m_bLoginStarted = true;
  return true;
}

void CFwSigndeckBase::LoadSavedLoginData(const DataBag& record) {
  ResetAccountFields();
  m_strAccount = GetAccountString(record);
  LoadSavedPassword();
  SetChosenStatus(GetSavedStatus(record));
  m_bRememberPwd = !m_bufPwd.IsEmpty();
  m_bAutoLogin = record.Get(AccountRecord::kAutoLogin);
}

void CFwSigndeckBase::LoadSavedPassword() {
  const DataBag saved = GetSavedLoginData(m_strAccount);
  m_bufPwd = saved.Get(SavedLoginData::kSavedPassword);
  m_bufPwdHashOne = saved.Get(SavedLoginData::kSavedHashOne);
}

void CFwSigndeckBase::ResetAccountFields() {
  m_bAutoLoginPending = false;
  m_bAutoLogin = false;
  SetChosenStatus(kStatusOnline);
  m_strAccount.clear();
  ClearPasswordBuffers();
}

void CFwSigndeckBase::ClearPasswordBuffers() {
  m_bufPwd.Clear();
  m_bufPwdHashOne.Clear();
}

DWORD CFwSigndeckBase::GetCurrentUin() const {
  const DWORD saved = GetAccountInfo(m_strAccount).Get(AccountRecord::kUin);
  if (saved != 0 || !Util::Misc::CheckUinValid(m_strAccount)) return saved;
  return Util::Convert::StringToDWord(m_strAccount).value_or(0);
}

DataBag CFwSigndeckBase::BuildLoginInfo() const {
  return DataBag::Create()
      .Set(LoginInfoData::kAccount, m_accountForm.Text())
      .Set(LoginInfoData::kPwd, L"")
      .Set(LoginInfoData::kPwdEditRemember, !m_bufPwd.IsEmpty())
      .Set(LoginInfoData::kRememberPwd, IsOptionChecked(WkOption::RememberPwd))
      .Set(LoginInfoData::kAutoLogin, IsOptionChecked(WkOption::AutoLogin))
      .Set(LoginInfoData::kStatus, GetChosenStatus());
}

HRESULT CFwSigndeckBase::GetLoginInfo(IZvData** info) const {
  if (!info || !m_pMainFrame) return E_FAIL;
  return BuildLoginInfo().Set(LoginInfoData::kFirstCreate, g_bFirstCreate).CopyTo(info);
}

HRESULT CFwSigndeckBase::SetLoginInfo(const DataBag& info) {
  if (!info || !m_pMainFrame) return E_FAIL;
  g_bFirstCreate = info.Get(LoginInfoData::kFirstCreate, g_bFirstCreate);
  ApplyLoginInfo(info);
  m_baseCallbacks.Post(Async::FocusInput);
  return S_OK;
}
