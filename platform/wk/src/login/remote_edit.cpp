#include "login/remote_edit.h"

#include "window/keyboard.h"

namespace wk {
namespace {

constexpr UINT kPatienceMs = 5000;

}  // namespace

RemoteEdit::RemoteEdit(HWND window, HWND owner)
    : m_window(window), m_owner(owner), m_thread(GetWindowThreadProcessId(window, nullptr)) {
  Ask(WkPwdRequest::SetHidden, TRUE);
  SetWindowLongPtrW(m_window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(m_owner));
  ShareInput(true);
}

RemoteEdit::~RemoteEdit() {
  if (!IsAlive()) return;
  Leave();
  ShareInput(false);
}

DWORD RemoteEdit::Send(UINT message, WPARAM argument) const {
  DWORD_PTR answer = 0;
  const bool answered =
      IsAlive() && SendMessageTimeoutW(m_window, message, argument, 0, SMTO_ABORTIFHUNG, kPatienceMs, &answer);
  return answered ? answer : 0;
}

void RemoteEdit::FinishTyping() const {
  if (HasKeyboard()) Send(Keyboard::kTakeWaitingKeys, 0);
}

void RemoteEdit::MoveTo(const RECT& screenRect) const {
  RECT now{};
  if (!GetWindowRect(m_window, &now) || EqualRect(&now, &screenRect)) return;
  SetWindowPos(m_window, nullptr, screenRect.left, screenRect.top, Width(screenRect), Height(screenRect),
               SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOOWNERZORDER);
}

void RemoteEdit::Enter(const RECT& screenRect) const {
  MoveTo(screenRect);
  if (!IsShown()) Ask(WkPwdRequest::SetHidden, FALSE);
  Ask(WkPwdRequest::SetFocus);
}

void RemoteEdit::Leave() const {
  if (!IsShown()) return;
  if (HasKeyboard() && IsWindowVisible(m_owner) && !IsIconic(m_owner)) SetFocus(m_owner);
  Ask(WkPwdRequest::SetHidden, TRUE);
}

void RemoteEdit::ShareInput(bool share) const {
  // Attaching forgets which keys are down and whether Caps Lock is on.
  BYTE keys[256];
  const bool known = GetKeyboardState(keys);
  AttachThreadInput(m_thread, GetCurrentThreadId(), share);
  if (known) SetKeyboardState(keys);
}

}  // namespace wk
