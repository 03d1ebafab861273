// From the press of the login button to the start of the hand-over.

#include <fwbase/multi_login.h>
#include <fwutil/app_framework.h>
#include <signdeck/host_services.h>

#include "modes/face/account_store.h"
#include "panel/main_frame/login_trace.h"
#include "panel/main_frame/main_frame.h"
#include "panel/refusal.h"
#include "services/command_line.h"
#include "services/log.h"
#include "services/report_ids.h"
#include "services/usage_counters.h"

void CLoginMainFrame::BeginLogin() {
  if (GetIfMultiLogin().value_or(false)) return;
  const ScopedValue atOnce(m_bAnimateLoginStart, false);
  OnClickLoginButton();
}

void CLoginMainFrame::OnClickLoginButton() {
  if (m_nMode == LoginMode::Single) ReportById(ReportId8002861);
  if (!WasStartedAsLoginProcess()) TraceLoginButton(ZvClock::TickCount());
  WriteLog(LogLevel::Progress, L"ClickedLoginButton", L"ticket is: %u mode is: %u", ZvClock::TickCount(), m_nMode);
  // The button can still be pressed while it fades, and Enter comes from another process.
  if (m_handOver || !m_loginDebounce.Accept()) return;

  Util::Misc::SetEnablePreload(false);
  SetIfFaceLogin(false);
  Util::MultiLogin::SetIfLoginProcess(false);
  if (!QueryPlatformService<IImCoreService>()) {
    // The QR panel has already gone, and would leave an empty card.
    if (std::exchange(m_bQRLogin, false)) OnQRLoginCancelled();
    return ShowPanelMessage(LoadPlatformString(L"Signdeck_IM_Fail"));
  }

  // Before the password is looked at: what was typed into a spare that has died is gone.
  StartSpareProcess();
  StartLogin();
}

void CLoginMainFrame::StartLogin() {
  if (m_nMode == LoginMode::Single && !DoSingleLogin()) return;

  RefreshAccountList();
  const auto& accounts = m_accountList.entries;
  AccountsLeftOut leftOut = m_nMode == LoginMode::Multi ? LeaveOutRefusedAccounts() : AccountsLeftOut{};

  const auto first = std::ranges::find_if(accounts, &LoginAccount::enabled);
  if (first == accounts.end()) {
    if (!leftOut.IsEmpty()) return ShowPanelMessage(leftOut.Describe());
    return ShowPanelMessage(
        LoadPlatformString(accounts.empty() ? L"IDS_MULTI_LOGIN_NO_ACCOUNT" : L"IDS_MULTI_LOGIN_NO_ENABLE_ACCOUNT"));
  }

  m_handOver.emplace(HandOver{.leftOut = std::move(leftOut)});
  SetLoginingAccount(first->account);
  m_timers.SetInterval(Timer::LoginingDots, 500ms);
  SetLoginState(LoginViewState::Logining);
  m_async.Post(Async::LoginAll);
}

bool CLoginMainFrame::DoSingleLogin() {
  const CZvStringW text = m_accountForm.Text();
  ShowAccountInfo(DataBag::Create().Set(LoginInfoData::kAccount, text));
  WriteLog(LogLevel::Progress, L"SavePwd", L"登录界面记住密码勾选状态：bUIRememberPwd: %d, bUIAutoLogin: %d",
           IsOptionChecked(WkOption::RememberPwd), IsOptionChecked(WkOption::AutoLogin));

  if (m_pLoginButton && !ReadValue(m_pLoginButton, &IWkWin::IsEnabled)) return false;
  FocusControl(m_pLoginButton);
  if (!m_bReady) return true;

  m_strAccount = Trim(text);
  if (!ValidateAccount()) return false;

  if (m_bufPwd.IsEmpty()) m_bufPwd = m_bufPwdHashOne = ReadPasswordData(m_pPwdCtrl);
  if (m_bufPwd.IsEmpty()) {
    if (m_pPwdCtrl) m_pPwdCtrl->SetFocus(/*prompt=*/TRUE);
    return false;
  }

  const auto refusal = FindLoginRefusal(m_strAccount);
  if (!refusal) return true;
  ShowLoginRefusal(refusal->text);
  return false;
}

// The account box keeps the account, and the keyboard, so that another one can be typed over it.
void CLoginMainFrame::ShowLoginRefusal(const CZvStringW& text) {
  SetLoginState(LoginViewState::Idle);
  ShowPanelMessage(text);
  FocusControl(m_accountForm.Box());
  m_timers.Erase(Timer::FocusInput);
}

// An account of several that cannot sign in here now is not handed to a process; one that is signed in already is
// unticked in the list, which the next press then leaves out. False when the account may sign in.
bool CLoginMainFrame::LeaveOutIfRefused(size_t index, AccountsLeftOut& leftOut) {
  LoginAccount& entry = m_accountList.entries[index];
  if (!entry.enabled) return false;
  const auto refusal = FindLoginRefusal(entry.account);
  if (!refusal) return false;

  leftOut.Refused(entry.account, *refusal);
  entry.enabled = false;
  if (refusal->code == LoginResult::AlreadyLoggedIn) UntickAccount(index);
  return true;
}

AccountsLeftOut CLoginMainFrame::LeaveOutRefusedAccounts() {
  AccountsLeftOut leftOut;
  for (size_t index = 0; index < m_accountList.entries.size(); ++index) LeaveOutIfRefused(index, leftOut);
  return leftOut;
}

void CLoginMainFrame::UntickAccount(size_t index) {
  const CZvStringW name = Format(L"EnableAccount%u_Cbtn", index + 1);
  SetChecked(FindChildControl<IWkCheckable>(m_controls.multiPanel, name.c_str()), false);
}
