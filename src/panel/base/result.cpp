// What a login's result leads to: a saved account after a success, and after a failure the right way to say so.

#include <fwbase/product.h>
#include <fwbase/reports.h>
#include <signdeck/dialog_services.h>
#include <signdeck/host_services.h>

#include "dialogs/defreeze_window.h"
#include "dialogs/login_exception_frame.h"
#include "panel/base/panel_base.h"
#include "panel/panel_log.h"
#include "panel/refusal.h"
#include "services/command_line.h"

namespace {

constexpr DWORD kDefaultAccountMode = 16;

// The values of LoginFailInfo::kResult with which the server turns an old client away.
constexpr BYTE kUpdateRequired = 44;
constexpr BYTE kUpdateWithPrompt = 45;

// The details whose prompt needs no error code behind it.
bool IsSelfExplaining(int detail) { return detail == 3 || detail == 55 || detail == 79 || detail == 82; }

bool IsFrozenAccount(const DataBag& failInfo) {
  constexpr int kDetailFromServer = 32;
  const DWORD reason = failInfo.Get(LoginFailInfo::kServerSubResult);
  return failInfo.Get(LoginFailInfo::kFailDetailErrorCode) == kDetailFromServer &&
         (reason == 0x103 || reason == 0x111 || reason == 0x11A);
}

}  // namespace

struct CFwSigndeckBase::Failure {
  LoginResult code;
  DWORD uin;
  CZvStringW prompt;
  int step;
  int detail;

  // Reports the failure, and gives the text for the user.
  CZvStringW Report(bool selfExplaining) const {
    return Util::ErrorCodeReport::LoginErrorStringAndReport(
        uin, prompt, static_cast<WORD>(step), static_cast<WORD>(code), static_cast<WORD>(detail), selfExplaining);
  }
  CZvStringW Report() const { return Report(IsSelfExplaining(detail)); }
};

void CFwSigndeckBase::OnLoginResult(LoginResult code, const DataBag& failInfo) {
  m_bLoginStarted = false;
  if (code == LoginResult::Success) return OnLoginSucceed();

  Failure failure{code, GetCurrentUin(), failInfo.Get(LoginFailInfo::kFailPrompt),
                  failInfo.Get(LoginFailInfo::kFailStep), failInfo.Get(LoginFailInfo::kFailDetailErrorCode)};
  ResumeAfterLoginResult();

  switch (code) {
    case LoginResult::Silent: return FocusLoginInput();

    case LoginResult::TimeOut:
      if (failure.prompt.empty()) failure.prompt = LoadPlatformString(L"Signdeck_TimeOut");
      return ShowFailureText(failure.Report(/*selfExplaining=*/false));

    case LoginResult::AlreadyLoggedIn:
      failure.prompt = FormatAlreadySignedIn(m_strAccount);
      ShowPanelMessage(failure.Report(/*selfExplaining=*/true));
      FocusControl(m_accountForm.Box());
      return m_accountForm.SelectAll(/*noScroll=*/false);

    case LoginResult::LoginAgain:
      ShowPanelMessage(LoadPlatformString(L"ReLoginWnd_Prompt"));
      ForgetPassword();
      CallIfPresent(m_pMainFrame, &IWkFrame::ShowWindow, SW_SHOW);
      return;

    case LoginResult::PwdGuard:
      if (FAILED(CallIfPresent(QueryPlatformService<IPwdGuardService>(), &IPwdGuardService::HandleLoginFailure,
                               failInfo, GetWindowHandle(m_pMainFrame)))) {
        ShowFailureText(failure.Report());
      }
      return;

    case LoginResult::NewEncryption: failure.prompt = LoadPlatformString(L"Signdeck_NewEncypt"); break;
    case LoginResult::WrongPassword:
    case LoginResult::PasswordExpired: ForgetPassword(); break;
    default: break;
  }
  if (!ShowFailureDetails(failure, failInfo)) ShowFailureText(failure.Report());
}

// False when the failure has nothing beyond its text, or when its window could not be made.
bool CFwSigndeckBase::ShowFailureDetails(Failure& failure, const DataBag& failInfo) {
  if (IsFrozenAccount(failInfo)) {
    const CZvStringW url =
        CFmtString().PropertyDWord(L"UIN", failure.uin).DoFormat(LoadPlatformString(L"Yuvoguard_DefreezeUINUrl"));
    return SUCCEEDED(CallIfPresent(CreateDefreezeUINWnd(), &IDefreezeUINWnd::Show, url.c_str(), m_pMainPanel));
  }

  if (const BYTE result = failInfo.Get(LoginFailInfo::kResult);
      result == kUpdateRequired || result == kUpdateWithPrompt) {
    if (result == kUpdateRequired || failure.prompt.empty()) {
      failure.prompt = CFmtString()
                           .PropertyStr(L"CON", Util::Product::GetProductName())
                           .DoFormat(LoadPlatformString(L"LoginFail_DetailInfo"));
    }
    ShowControl(m_pPwdCtrl);
    ActivatePassword();
    m_strFailText = failure.Report();
    m_baseCallbacks.Post(Async::ShowUpdatePrompt);
    return true;
  }

  const DataBag notice = failInfo.Get(LoginFailInfo::kExceptionInfo);
  if (!notice || FAILED(CallIfPresent(CreateLoginExceptionFrame(), &ILoginExceptionFrame::ShowExceptionInfo, notice,
                                      m_pMainPanel, failure.uin))) {
    return false;
  }
  ActivatePassword();
  return true;
}

void CFwSigndeckBase::ShowFailureText(const CZvStringW& text) {
  CallIfPresent(CreateLoginExceptionFrame(), &ILoginExceptionFrame::ShowSimpleMessage, text.c_str(), nullptr,
                m_pMainPanel);
  ActivatePassword();
}

void CFwSigndeckBase::ForgetPassword() {
  ClearPasswordBuffers();
  ShowSavedPassword();
}

void CFwSigndeckBase::ResumeAfterLoginResult() {
  if (!m_pMainFrame) return;
  if (m_bAutoLoginPending) LoadAccount(m_strAccount);
  m_bReady = true;
}

void CFwSigndeckBase::OnLoginSucceed() {
  ReportLoginSucceeded();
  if (m_bAutoLoginPending) return;

  // Only the single-account form offers the choice.
  m_bAutoLogin = m_bAutoLogin && HasSingleLoginSwitch();
  if (!m_bAutoLogin) {
    WriteLog(LogLevel::Progress, kPanelLog, L"%s", L"CFwSigndeckBase::OnLoginSucceed");
    ClearAutoLoginAccount();
  }

  const DWORD mode = GetAccountInfo(m_strAccount).Get(AccountRecord::kAccountMode, kDefaultAccountMode);
  CallIfPresent(QueryPlatformService<IAccountModeService>(), &IAccountModeService::SetAccountMode, mode);

  const DWORD uin = Util::Contact::GetSelfUin();
  SaveAccountRecord(uin, DataBag::Create()
                             .Set(AccountRecord::kAccountValue, m_strAccount.empty() ? g_strLoginAccount : m_strAccount)
                             .Set(AccountRecord::kUin, uin)
                             .Set(AccountRecord::kAccountType, Util::Account::GetAccountType(uin))
                             .Set(AccountRecord::kNickName, Util::Contact::GetPublicName(uin))
                             .Set(AccountRecord::kIsMember, Util::Contact::IsFlagValid(uin, Util::Contact::kMemberFlag))
                             .Set(AccountRecord::kAutoLogin, m_bAutoLogin)
                             .Set(AccountRecord::kState, m_wStatus)
                             .Set(AccountRecord::kSuccessLandsLastTime, true));
  CallIfPresent(QueryAccountService(), &IZvAccountService::SyncAccounts);
}
