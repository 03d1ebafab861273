// The ways in which a process comes to sign an account in itself.

#include <fwbase/reports.h>
#include <fwutil/app_framework.h>

#include "framework/broken_skin.h"
#include "framework/controls.h"
#include "modes/qr/qr_window_hook.h"
#include "panel/manager/manager.h"
#include "panel/panel_log.h"
#include "panel/processes/process_mgr.h"
#include "panel/refusal.h"
#include "services/command_line.h"

using namespace Util::MultiLogin;

namespace {

constexpr wchar_t kChildLogin[] = L"CSigndeckMgr::LoginWithMultiLoginDataAndHideUI_Internal";

void LogBegin(LPCWSTR function) { WriteLog(LogLevel::Progress, kPanelLog, L"%s begin", function); }

void MarkLoginBegin() {
  WriteLog(LogLevel::Progress, L"PerfStand.LoginIM.Begin", L"LoginWithMultiLoginDataAndHideUI_Internal");
  WriteLog(LogLevel::Progress, L"PerfStand.ShowLoginingPanel.Begin", L"");
  for (const LPCWSTR name : {L"wLoginInterval", L"wShowLoginingPanelTime"}) {
    PerfDataReportUtil::SetPerfReportDataForWord(name, ZvClock::TickCount(), PerfDataReportUtil::Mark::Begin);
  }
}

}  // namespace

STDMETHODIMP CSigndeckMgr::InitSigndeck(LPCWSTR account) {
  SetIfLoginProcess(true);
  const CZvStringW text(AsView(account));
  if (const auto refusal = FindLoginRefusal(text)) {
    ShowSigndeck(0, account);
    Refuse(text, refusal->text);
    return S_OK;
  }

  if (!PrepareHiddenFrame()) return E_FAIL;
  m_spMainFrame->StartChildPasswordlessLogin(account);
  return S_OK;
}

STDMETHODIMP CSigndeckMgr::LoginWithMultiLoginDataAndHideUI(LPCWSTR mappingName, int mappingLength, DWORD index) {
  Util::Misc::SetEnablePreload(false);
  SetIfLoginProcess(true);
  g_strCurMappingName = AsView(mappingName);
  SetCurMappingName(g_strCurMappingName);

  // A frame that cannot be made has told the user so.
  if (index >= kMaxLoginAccounts || !CreateMainFrame()) {
    EndClientApplication();
    return E_FAIL;
  }

  m_spMainFrame->SetChildIndex(index);
  g_dwLoginProcessSlot = SlotOfAccount(index);
  IPCHandler::SetThreadId(g_dwLoginProcessSlot, GetCurrentThreadId());
  IPCHandler::SetHwnd(g_dwLoginProcessSlot, GetWindowHandle(m_spMainFrame));
  if (!IsWaitingSpare()) return LoginWithMultiLoginDataAndHideUI_Internal(mappingLength, index);

  LogBegin(L"CSigndeckMgr::LoginWithOPPwd");
  m_pwdClient.Create();
  return S_OK;
}

STDMETHODIMP CSigndeckMgr::LoginWithSelfHash() {
  LogBegin(L"CSigndeckMgr::LoginWithSelfHash");
  const DataBag command = IPCHandler::GetShareInfo(kShareCommand);
  if (!command || !m_spMainFrame) return E_FAIL;

  PatchCmdLineArg(command.Get(LoginCommand::kArgument), SwitchPreProcess);
  return LoginWithMultiLoginDataAndHideUI_Internal(command.Get(LoginCommand::kMappingLength),
                                                   ReadValue(m_spMainFrame, &ILoginMainFrame::GetChildIndex));
}

HRESULT CSigndeckMgr::LoginWithMultiLoginDataAndHideUI_Internal(int mappingLength, DWORD index) {
  LogBegin(kChildLogin);
  MarkLoginBegin();
  if (index >= kMaxLoginAccounts ||
      !ReadMultiLoginDataToFileMapping(g_strCurMappingName, mappingLength, m_multiLoginInfo)) {
    EndClientApplication();
    return E_FAIL;
  }

  const CZvStringW account = m_multiLoginInfo.At(index).account;
  const Credential credential = TakeCredential(index);
  m_pwdClient.ReleaseIpcSlot();
  // The edit lay over the panel that handed this login on. Should this process become a panel itself, a window of that
  // panel's would fight its own field for the keyboard.
  m_pwdClient.Destroy();
  Util::MultiLogin::SetIfSingleLogin(HasSingleLoginSwitch());
  WriteLog(LogLevel::Progress, L"MultiLogin", L"account=%s", account);

  if (const auto refusal = FindLoginRefusal(account)) {
    // The panel checked as well, but another client may have signed in since. Where that panel waits for this one
    // login, it shows the refusal as it shows the login's own failures, and this process ends.
    if (HasSingleLoginSwitch()) {
      return m_spMainFrame->OnLoginResult(
          refusal->code,
          DataBag::Create().Set(LoginFailInfo::kFailPrompt, refusal->text).Set(LoginFailInfo::kRefusedHere, true));
    }
    m_placer.StepAside(m_spMainFrame);
    Refuse(account, refusal->text);
    return S_OK;
  }

  if (!PrepareHiddenFrame()) return E_FAIL;
  PreloadClient();
  m_spMainFrame->StartChildLogin(account.c_str(), credential.password.GetBuffer(), m_multiLoginInfo.At(index).status,
                                 credential.isQRTicket);
  return S_OK;
}

// Empty for an account that signs in with its saved password. No digest is left in the record, here or in the mapping.
CSigndeckMgr::Credential CSigndeckMgr::TakeCredential(DWORD index) {
  const auto group = m_multiLoginInfo.At(index);
  const CZvBuffer digest(BytesOf(group.digest));
  WipeMultiLoginDigest(g_strCurMappingName, index);
  for (size_t each = 0; each < LoginRecord::kGroups; ++each) {
    SecureZeroMemory(m_multiLoginInfo.At(each).digest, sizeof(LoginRecord::Digest));
  }

  if (!group.hasDigest) return {};
  if (index != 0) return {digest};
  if (HasQRLoginSwitch()) return {QRLoginWindowHook::GetInstance().GetQRTicket(), /*isQRTicket=*/true};
  if (HasSingleLoginSwitch()) {
    WriteLog(LogLevel::Progress, kPanelLog, L"%s singlelogin", kChildLogin);
    return {m_pwdClient.GetPasswordBuffer()};
  }
  WriteLog(LogLevel::Progress, kPanelLog, HasFaceLoginSwitch() ? L"%s facelogin" : L"%s multilogin", kChildLogin);
  return {digest};
}

bool CSigndeckMgr::PrepareHiddenFrame() {
  if (!CreateMainFrame()) {
    WriteLog(LogLevel::Startup, kStartupLog, L"InitSigndeck Fail!");
    return false;
  }
  m_placer.PlaceMainFrame(m_spMainFrame);
  m_spMainFrame->ShowWindow(SW_HIDE);
  return true;
}

// No panel waits for this frame's login, or the one that does leaves once all its accounts are through: the frame
// tells the user itself, and becomes a panel.
void CSigndeckMgr::Refuse(const CZvStringW& account, const CZvStringW& reason) {
  if (!m_spMainFrame) return;
  m_spMainFrame->LoadAccount(account.c_str());
  ShowMessage(reason.c_str());
  RaiseFrameEvent(m_spMainFrame, LoginFrameEvent::kLoginRefused);
}
