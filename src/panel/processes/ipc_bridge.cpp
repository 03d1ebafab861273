#include "panel/processes/ipc_bridge.h"

#include "dialogs/simple_exception_frame.h"
#include "framework/main_window.h"
#include "framework/message_loop_end.h"
#include "modes/face/sso/sso_client.h"
#include "panel/processes/process_mgr.h"
#include "services/bus_events.h"
#include "services/command_line.h"
#include "services/resources.h"

namespace {

using enum SigndeckEvents::EventIDs;

LRESULT Quit() {
  QuitMessageLoop();
  return 1;
}

std::optional<LRESULT> OnLoginResultNotice(LoginResultNotice notice) {
  if (notice == LoginResultNotice::End) return Quit();
  if (notice == LoginResultNotice::Failed) {
    // The sender has nothing left to do but end, and need not wait while the user reads the failure.
    ReplyMessage(0);
    FireSigndeckEvent(LoginChild_Failed);
  }
  return std::nullopt;
}

LRESULT OnCancel(CancelKind kind) {
  if (kind == CancelKind::Cancel) FireSigndeckEvent(Login_Cancel);
  return kind == CancelKind::Cancel || kind == CancelKind::Quit ? Quit() : 0;
}

void OnImFailure() {
  CallIfPresent(g_pMainFrame, &ILoginMainFrame::SetLoginState, LoginViewState::Idle);
  ShowSimpleMessage(LoadPlatformString(L"Signdeck_IM_Fail"), GetMainPanel());
}

}  // namespace

std::shared_ptr<LoginProcessIpcBridge> LoginProcessIpcBridge::Acquire() {
  static std::weak_ptr<LoginProcessIpcBridge> current;
  const HWND window = GetWindowHandle(g_pMainFrame);
  auto bridge = current.lock();
  if (!bridge || bridge->m_window != window) current = bridge = std::make_shared<LoginProcessIpcBridge>(window);
  return bridge;
}

std::optional<LRESULT> LoginProcessIpcBridge::IpcWindowProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case LoginIpc_PwdGuard: OnPwdGuardMessage(static_cast<PwdGuardStep>(wParam), lParam); return 0;
    case LoginIpc_VerifyCode:
      if (wParam == kAskForVerifyCode) FireLoginProcessEvent(LoginProcessEvent::PwdGuard::OnServerVerifyCode);
      return 0;
    case LoginIpc_LoginResult: return OnLoginResultNotice(static_cast<LoginResultNotice>(wParam));
    case LoginIpc_CancelLogin: return OnCancel(static_cast<CancelKind>(wParam));
    case LoginIpc_IMFail: OnImFailure(); return 0;
    case LoginIpc_LoadFlash: FireSigndeckEvent(Signdeck_LoadFlash); return 0;
    case LoginIpc_PwdClientReady: FireSigndeckEvent(Login_OPPwdCreate); return 0;
    case LoginIpc_StartLogin:
      if (IsWaitingSpare()) FireSigndeckEvent(Login_StartLogin);
      return 0;

    case LoginIpc_FaceFrame:
      FireFaceLoginEvent(FaceLoginEvents::UpdateView,
                         DataBag::Create().Set(FaceEventData::kFrame, wParam).Set(FaceEventData::kFrameLength, lParam));
      return 0;
    case LoginIpc_FaceCheckResult:
      FireFaceLoginEvent(FaceLoginEvents::CheckAccountResult, DataBag::Create().Set(FaceEventData::kResult, wParam));
      return std::nullopt;
    case WM_COPYDATA:
      if (!IsSSOCheckPending()) return std::nullopt;
      ForwardSSOResult(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
      return 0;

    case WM_QUIT: return Quit();
    default: return std::nullopt;
  }
}
