#include "host/client/line_request_guard.h"

namespace host {
namespace {

// Still waited for: a SendNotifyMessage, or a message already answered, needs no answer.
bool IsAwaited() { return (InSendMessageEx(nullptr) & (ISMEX_SEND | ISMEX_REPLIED)) == ISMEX_SEND; }

}  // namespace

bool RunsUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

LineRequestGuard::LineRequestGuard()
    : m_hook(RunsUnderWine() ? SetWindowsHookExW(WH_CALLWNDPROC, OnWindowCall, nullptr, GetCurrentThreadId())
                             : nullptr) {}

LRESULT CALLBACK LineRequestGuard::OnWindowCall(int code, WPARAM sentByThisThread, LPARAM call) noexcept {
  const bool isForeignLineRequest =
      code == HC_ACTION && !sentByThisThread && reinterpret_cast<const CWPSTRUCT*>(call)->message == EM_GETLINE;
  // No characters, and the sender's buffer untouched; what the window answers afterwards is not sent.
  if (isForeignLineRequest && IsAwaited()) ReplyMessage(0);
  return CallNextHookEx(nullptr, code, sentByThisThread, call);
}

}  // namespace host
