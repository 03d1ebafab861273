// The panel process signs nobody in. It hands account 0 to its spare and each further one to a new process, one after
// the other, and watches their state bytes. However that ends, it either leaves or passes through EndHandOver.

#include <signdeck/host_services.h>

#include "modes/face/account_store.h"
#include "panel/main_frame/main_frame.h"
#include "panel/panel_log.h"
#include "panel/processes/login_record.h"
#include "services/config.h"
#include "services/resources.h"

using namespace Util::MultiLogin;

void CLoginMainFrame::LoginAll() {
  const auto host = QueryPlatformService<IPanelHostService>();
  if (!m_handOver || !host) return;
  host->SetMultiLoginActive(TRUE);
  if (m_nMode == LoginMode::Multi) SaveMultiLoginAccounts(m_accountList.entries);

  const auto record = MakeLoginRecord(m_accountList.entries);
  m_handOver->mappingLength = record ? WriteMultiLoginDataToFileMapping(m_strMappingName, *record) : 0;
  if (m_handOver->mappingLength == 0) {
    WriteLog(LogLevel::Progress, L"signdek", L"LoginAll !m_nFileMappingLen");
    return ShowLostProcessFailure();
  }

  // What an earlier attempt has left must not be taken for the result of this one.
  IPCHandler::SetShareInfo(kShareLoginFailure, nullptr);
  for (DWORD index = 0; index < kMaxLoginAccounts; ++index) SetFLoginState(index, LoginState_Running);

  CallIfPresent(QueryConfigService(), &IZvConfigService::SaveAll);
  m_timers.SetInterval(Timer::Launch, 100ms);
}

void CLoginMainFrame::LaunchNextLoginProcess() {
  const size_t count = m_accountList.entries.size();
  if (m_handOver && m_handOver->index < count) m_handOver->launching ? LaunchAccount() : WatchAccount();
  // The spare can end the attempt while it is being handed its login.
  if (m_handOver && m_handOver->index >= count) FinishHandOver();
}

void CLoginMainFrame::LaunchAccount() {
  HandOver& attempt = *m_handOver;
  const LoginAccount& entry = m_accountList.entries[attempt.index];
  const bool cancelledInAdvance = attempt.index > 0 && GetFLoginState(attempt.index) & LoginState_Cancelled;
  // Another client may have signed the account in since the button was pressed.
  const bool refused = m_nMode == LoginMode::Multi && LeaveOutIfRefused(attempt.index, attempt.leftOut);
  if (!entry.enabled || cancelledInAdvance || refused) {
    ++attempt.index;
    return;
  }

  const bool spareIsStarting = m_spare.IsRunning() && !CProcessMgr::IsSpareAlive();
  if (attempt.index == 0 && spareIsStarting) return;

  SetLoginingAccount(entry.account);
  ShowLoginingHead(entry.headImage, entry.status);
  SetFLoginState(attempt.index, LoginState_Running);
  attempt.launching = false;
  if (attempt.index > 0) {
    attempt.process = CProcessMgr::Get().CreateByExe(FormatArgumentOfAccount());
    WriteLog(LogLevel::Detail, kHandOverLog, L"CreateProcess%u", ZvClock::TickCount());
    return;
  }

  attempt.process = std::exchange(m_spare, {});
  IPCHandler::SetShareInfo(kShareCommand, DataBag::Create()
                                              .Set(LoginCommand::kArgument, FormatArgumentOfAccount())
                                              .Set(LoginCommand::kMappingLength, attempt.mappingLength));
  CProcessMgr::Get().ReleaseLock();
  IPCHandler::SendMessageTo(IpcWnd_LoginProcess, LoginIpc_StartLogin);
  // Or a stray message could make the next spare start this login again.
  IPCHandler::SetShareInfo(kShareCommand, nullptr);
}

CZvStringW CLoginMainFrame::FormatArgumentOfAccount() const {
  const bool single = m_nMode == LoginMode::Single;
  return FormatLoginArgument({m_strMappingName, m_handOver->mappingLength, m_handOver->index},
                             {.single = single,
                              .autoLogin = single && IsOptionChecked(WkOption::AutoLogin),
                              .rememberPassword = !single || IsOptionChecked(WkOption::RememberPwd),
                              .qrCode = m_bQRLogin && m_handOver->index == 0});
}

void CLoginMainFrame::WatchAccount() {
  HandOver& attempt = *m_handOver;
  // In this order, since a process may report and end between the two looks.
  const bool running = attempt.process.IsRunning();
  const BYTE state = GetFLoginState(attempt.index);
  const bool reported = state & LoginState_Reported;

  if (reported || !running) {
    WriteLog(LogLevel::Detail, kHandOverLog, L"++m_dwIndex m_dwIndex:%u", attempt.index);
    if (!reported) attempt.leftOut.lost.push_back(m_accountList.entries[attempt.index].account);
    attempt.launching = true;
    ++attempt.index;
  }
  WriteLog(LogLevel::Detail, kHandOverLog, L"index:%u state:%u", attempt.index, state);
}

void CLoginMainFrame::FinishHandOver() {
  // The process of an account that has failed shows that itself, as a panel of its own. The panel stays only for
  // what no other window tells, and then shows which accounts are signed in by now.
  if (m_nMode == LoginMode::Multi) {
    if (m_handOver->leftOut.IsEmpty()) return Exit(/*hide=*/m_accountList.entries.size() > 1, /*report=*/false);
    const CZvStringW message = m_handOver->leftOut.Describe();
    SetLoginState(LoginViewState::Idle);
    LeaveOutRefusedAccounts();
    return ShowPanelMessage(message);
  }
  if (!m_handOver->leftOut.lost.empty()) return ShowLostProcessFailure();

  const BYTE state = GetFLoginState(m_handOver->index - 1);
  if (state & LoginState_Succeeded) {
    OnChildLoginSucceeded();
    Exit(/*hide=*/true, /*report=*/true);
  } else if (state & LoginState_Failed) {
    ShowChildLoginFailure();
  } else {
    SetLoginState(LoginViewState::Idle);
  }
}

// Part of every return to the form.
void CLoginMainFrame::EndHandOver() {
  if (!m_handOver) return;
  m_handOver.reset();
  m_timers.Erase(Timer::Launch);
  m_bQRLogin = false;
  m_bLoginStarted = false;

  StartSpareProcess();
  if (m_nMode == LoginMode::QRCode) SwitchLoginMode(LoginMode::Single, /*animate=*/FALSE);
}

// Face login signs in with the remembered password, which this login has just given up.
void CLoginMainFrame::OnChildLoginSucceeded() {
  const auto& remember = m_controls.rememberPwdBox;
  if (remember && !IsChecked(remember)) RemoveFaceLoginAccount(m_strAccount);
}

void CLoginMainFrame::ShowChildLoginFailure() {
  const DataBag failure = IPCHandler::GetShareInfo(kShareLoginFailure);
  if (failure.Get(LoginFailInfo::kRefusedHere)) {
    m_bKeepAccountBoxFocus = true;
    return ShowLoginRefusal(failure.Get(LoginFailInfo::kFailPrompt));
  }
  SetLoginState(LoginViewState::Idle);
  if (failure) CFwSigndeckBase::OnLoginResult(failure.Get(LoginFailInfo::kLoginRet), failure);
}

void CLoginMainFrame::ShowLostProcessFailure() {
  SetLoginState(LoginViewState::Idle);
  ShowPanelMessage(LoadPlatformString(L"Signdeck_LoginProcessLost"));
}
