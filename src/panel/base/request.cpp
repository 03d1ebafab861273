// The request with which a login process starts the client's login.

#include <signdeck/host_services.h>
#include <signdeck/ipc.h>

#include "framework/broken_skin.h"
#include "framework/controls.h"
#include "panel/base/panel_base.h"
#include "panel/login_window_service.h"
#include "services/command_line.h"
#include "services/resources.h"
#include "services/saved_login.h"

HRESULT CFwSigndeckBase::LoginBeforeStart(const CZvStringW& account, IZvBuffer* password, WORD status, bool autoLogin,
                                          bool isQRTicket) {
  if (!password) return E_INVALIDARG;

  m_wStatus = status;
  m_strAccount = account;
  SetChosenStatus(status);
  m_bufPwd = m_bufPwdHashOne = CZvBuffer(password);
  if (m_bufPwd.IsEmpty() && !isQRTicket) LoadSavedPassword();
  m_bRememberPwd = HasRemPassSwitch();

  ShowLoginWindow(false);
  const PasswordType type = IsSavedPasswordRecord(m_bufPwd) ? PasswordType::SavedRecord : PasswordType::Digest;
  StartLogin(isQRTicket ? PasswordType::QRTicket : type, autoLogin);
  return S_OK;
}

HRESULT CFwSigndeckBase::StartPasswordlessLogin(const CZvStringW& account) {
  m_wStatus = GetSavedStatus(GetAccountInfo(account));
  m_strAccount = account;
  SetChosenStatus(m_wStatus);
  ClearPasswordBuffers();
  m_bRememberPwd = false;

  StartLogin(PasswordType::None, /*autoLogin=*/false);
  return S_OK;
}

void CFwSigndeckBase::StartLogin(PasswordType type, bool autoLogin) {
  NotifyLoginStep(LoginFrameEvent::kLoginStarting, nullptr);

  const auto imCore = QueryPlatformService<IImCoreService>();
  if (!imCore) return ReportMissingImCore();

  ReportSavedAccountLogin(m_strAccount);
  const bool busyWithAnother = ReadValue(imCore, &IImCoreService::QueryState) != 0 && m_bReady;
  if (busyWithAnother) return NotifyLoginStep(LoginFrameEvent::kLoginNotStarted, nullptr);

  ReportAccountChoice(m_strAccount);
  ReportLoginChoice(m_bRememberPwd, autoLogin);
  PostLoginRequest(type);
  m_bLoginStarted = true;
  m_bAutoLogin = autoLogin;
}

void CFwSigndeckBase::ReportMissingImCore() {
  NotifyLoginStep(LoginFrameEvent::kLoginNotStarted, nullptr);
  if (!HasSingleLoginSwitch()) return ShowPanelMessage(LoadPlatformString(L"Signdeck_IM_Fail"));

  IPCHandler::SendMessageTo(IpcWnd_Host, LoginIpc_IMFail);
  // The panel is still waiting for the message with which it handed this login over.
  ReplyMessage(0);
  ZvClock::Sleep(3s);
  EndClientApplication();
}

void CFwSigndeckBase::PostLoginRequest(PasswordType type) {
  m_bReady = false;
  m_pRequest = DataBag::Create()
                   .Set(LoginRequestData::kPwdType, type)
                   .Set(LoginRequestData::kRememberPwd, m_bRememberPwd)
                   .Set(LoginRequestData::kAccount, m_strAccount)
                   .Set(LoginRequestData::kStatus, GetChosenStatus())
                   .Set(LoginRequestData::kPwd, m_bufPwd);
  if (type == PasswordType::Digest) m_pRequest.Set(LoginRequestData::kPwdHashOne, m_bufPwdHashOne);
  m_baseCallbacks.Post(Async::HandOverRequest);
}
