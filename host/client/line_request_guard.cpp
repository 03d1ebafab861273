#include "host/client/line_request_guard.h"

namespace host {
namespace {

// Sent by another thread, which waits for an answer that has not been given yet.
bool IsAwaited() { return (InSendMessageEx(nullptr) & (ISMEX_SEND | ISMEX_REPLIED)) == ISMEX_SEND; }

}  // namespace

LineRequestGuard::LineRequestGuard()
    : m_hook(SetWindowsHookExW(WH_CALLWNDPROC, OnWindowCall, nullptr, GetCurrentThreadId())) {}

LRESULT CALLBACK LineRequestGuard::OnWindowCall(int code, WPARAM wParam, LPARAM lParam) noexcept {
  const bool isLineRequest = code == HC_ACTION && reinterpret_cast<const CWPSTRUCT*>(lParam)->message == EM_GETLINE;
  // No characters, and the sender's buffer untouched; what the window answers afterwards is not sent.
  if (isLineRequest && IsAwaited()) ReplyMessage(0);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace host
