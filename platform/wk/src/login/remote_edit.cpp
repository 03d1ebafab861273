#include "login/remote_edit.h"

#include "window/keyboard.h"

namespace wk {
namespace {

constexpr UINT kPatienceMs = 5000;
constexpr auto kTimeToAppear = 1s;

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

bool RemoteEdit::TakeKey(WPARAM key, LPARAM details) const {
  return IsAlive() && PostMessageW(m_window, WM_KEYDOWN, key, details);
}

void RemoteEdit::MoveTo(const RECT& screenRect) const {
  RECT now{};
  if (!GetWindowRect(m_window, &now) || EqualRect(&now, &screenRect)) return;
  SetWindowPos(m_window, nullptr, screenRect.left, screenRect.top, Width(screenRect), Height(screenRect),
               SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOOWNERZORDER);
}

void RemoteEdit::Enter(const RECT& screenRect) {
  MoveTo(screenRect);
  if (!IsShown()) {
    // Under Wine the window manager would send the keys to the window that appears, where they overtake those still
    // waiting at the owner. So for that moment it refuses to be activated from outside; later a click must be able to.
    AllowActivation(false);
    m_appearing.SetTimeout(kTimeToAppear, [this] { AllowActivation(true); });
    Ask(WkPwdRequest::SetHidden, FALSE);
  }
  Ask(WkPwdRequest::SetFocus);
}

void RemoteEdit::Leave() const {
  if (!IsShown()) return;
  if (HasKeyboard() && IsWindowVisible(m_owner) && !IsIconic(m_owner)) SetFocus(m_owner);
  Ask(WkPwdRequest::SetHidden, TRUE);
}

void RemoteEdit::AllowActivation(bool allow) const {
  if (!IsAlive()) return;
  const LONG style = GetWindowLongW(m_window, GWL_EXSTYLE);
  SetWindowLongW(m_window, GWL_EXSTYLE, allow ? style & ~WS_EX_NOACTIVATE : style | WS_EX_NOACTIVATE);
}

void RemoteEdit::ShareInput(bool share) const {
  // Attaching forgets which keys are down and whether Caps Lock is on.
  BYTE keys[256];
  const bool known = GetKeyboardState(keys);
  AttachThreadInput(m_thread, GetCurrentThreadId(), share);
  if (known) SetKeyboardState(keys);
}

}  // namespace wk
