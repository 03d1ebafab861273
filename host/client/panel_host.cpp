/*
 * Stands between the login window and the code that checks logins. A request from the frame
 * arrives in OnEvent and goes to m_login, whose verdict comes back through Report to the frame
 * and, on success, to m_onSignedIn. One object serves all the interfaces it registers, so they
 * share the same frame and login. SetLoginFrame has to attach a frame before requests can arrive.
 */
#include "host/client/panel_host.h"

#include <sharekit/log.h>
#include <wk/wk.h>

#include "host/client/process_role.h"

namespace host {

CComPtr<ILoginMainFrame> GetLoginFrame() {
  CComPtr<IWkFrame> frame;
  if (const auto manager = QueryPlatformService<ISigndeckMgr>()) manager->GetMainFrame(&frame);
  return CComQIPtr<ILoginMainFrame>(frame);
}

void PanelHost::RegisterWith(Core& core) {
  core.RegisterService<IPanelHostService>(this);
  core.RegisterService<IImCoreService>(this);
  core.RegisterService<IAppService>(this);
  core.RegisterService<ILoginWindowService>(this);
  core.RegisterService<IAccountModeService>(this);
  core.RegisterService<ILogoConfigService>(this);
}

STDMETHODIMP PanelHost::SetLoginFrame(IWkFrame* frame) {
  // Otherwise a replaced frame would go on sending its requests here. A null frame only detaches,
  // and the call then gives S_FALSE.
  if (const CComQIPtr<IWkEventSource> previous{m_frame}) previous->RemoveListener(this);
  m_frame = CComQIPtr<ILoginMainFrame>(frame);
  const CComQIPtr<IWkEventSource> events(m_frame);
  return events ? events->AddListener(LoginFrameEvent::kLoginRequest, this) : S_FALSE;
}

STDMETHODIMP PanelHost::OnEvent(UINT, IWkElement*, IZvData* request) {
  // Copied into the callback, which may need the account after the request is gone.
  const CZvStringW account = DataBag(request).Get(LoginRequestData::kAccount);
  m_login.Begin(request, [this, account](const Verdict& verdict) { Report(account, verdict); });
  return S_OK;
}

void PanelHost::Report(const CZvStringW& account, const Verdict& verdict) {
  // This reference keeps the frame alive even if SetLoginFrame replaces m_frame while the result
  // is being handled.
  const CComPtr<ILoginMainFrame> frame = m_frame;
  if (!frame) return;
  if (verdict.code != LoginResult::Success) {
    frame->OnLoginResult(verdict.code, verdict.failInfo);
    return;
  }

  // Stays 0 if the frame gives no index.
  DWORD index = 0;
  frame->GetChildIndex(&index);
  Util::MultiLogin::MarkLoginState(index, LoginState_NoCancel);
  // The panel process leaves on the success mark, and until the frame knows the result it would follow.
  frame->OnLoginResult(LoginResult::Success, nullptr);
  Util::MultiLogin::MarkLoginState(index, LoginState_Succeeded);
  // Comes last, since the handler opens the next window and asks the panel to close.
  m_onSignedIn(account);
}

STDMETHODIMP PanelHost::SetMultiLoginActive(BOOL active) {
  // The window that the user is waiting for will be another process's.
  if (active) AllowSetForegroundWindow(ASFW_ANY);
  return S_OK;
}

STDMETHODIMP PanelHost::NotifyLoginCancelled() {
  // With nothing to cancel, the frame gets no result.
  if (!m_login.Cancel()) return S_FALSE;
  // A single panel's process is about to end; the process of one of several accounts becomes a panel itself.
  if (!IsSingleLoginProcess()) Report({}, Verdict::Failure(LoginResult::Silent));
  return S_OK;
}

STDMETHODIMP PanelHost::QueryState(DWORD* state) { return ReturnValue(state, static_cast<DWORD>(m_login.GetState())); }

STDMETHODIMP PanelHost::EndApplication() {
  ZvLog::Write(L"Host", L"the panel ends the client");
  Util::Wk::ClosePopupWindows();
  // The code travels in WM_QUIT to the message loop, which returns it as the process's exit code.
  PostQuitMessage(EXIT_FAILURE);
  return S_OK;
}

// The caller receives a reference of its own to this same object.
STDMETHODIMP PanelHost::GetLoginWindow(ILoginWindow** window) { return CComPtr<ILoginWindow>(this).CopyTo(window); }

STDMETHODIMP PanelHost::NotifyPanelExit() {
  // Unlike EndApplication, this leaves the message loop running.
  Util::Wk::ClosePopupWindows();
  return S_OK;
}

STDMETHODIMP PanelHost::ShowLoginWindow(BOOL show) {
  // Asks the manager rather than m_frame, so it also works before a frame is attached here.
  const auto frame = GetLoginFrame();
  return frame ? frame->ShowWindow(show ? SW_SHOW : SW_HIDE) : E_FAIL;
}

STDMETHODIMP PanelHost::SetAccountMode(DWORD mode) {
  ZvLog::Write(L"Host", Format(L"account mode %lu", mode));
  return S_OK;
}

}  // namespace host
