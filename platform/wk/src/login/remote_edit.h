// The window of another process that holds a safe edit, as seen from the window that it lies on.
#pragma once

#include <sharekit/timer.h>
#include <wk/pwd_client.h>

namespace wk {

// For its lifetime the other window is owned by `owner`, and the two threads share one input queue. So the focus moves
// between the windows at once, and a key goes where the focus is when its turn comes, however fast the user types.
class RemoteEdit {
 public:
  // Posted to the owner when the edit's window loses the keyboard.
  static constexpr UINT kLostKeyboard = WM_APP + 0x101;

  RemoteEdit(HWND window, HWND owner);
  RemoteEdit(const RemoteEdit&) = delete;
  RemoteEdit& operator=(const RemoteEdit&) = delete;
  ~RemoteEdit();

  HWND Window() const { return m_window; }
  bool IsAlive() const { return GetWindowThreadProcessId(m_window, nullptr) == m_thread; }
  bool IsShown() const { return IsAlive() && IsWindowVisible(m_window); }

  bool HasKeyboard() const { return GetFocus() == m_window; }

  // 0 when the process has gone or hangs.
  DWORD Ask(WkPwdRequest request, WPARAM argument = 0) const { return Send(static_cast<UINT>(request), argument); }

  // Lets the window take the keys that are on their way to it, before a click moves the focus.
  void FinishTyping() const;
  // Gives the window a key that went down at the owner. Posted, it is handled before the keys still in the queue, and
  // the window makes its character as it does for its own.
  bool TakeKey(WPARAM key, LPARAM details) const;
  void MoveTo(const RECT& screenRect) const;
  // Shows the window if need be, and gives it the keyboard.
  void Enter(const RECT& screenRect);
  // Hides the window. The owner gets the keyboard back if the window had it.
  void Leave() const;

 private:
  DWORD Send(UINT message, WPARAM argument) const;
  void AllowActivation(bool allow) const;
  void ShareInput(bool share) const;

  HWND m_window;
  HWND m_owner;
  DWORD m_thread;
  ScopedTimer m_appearing;
};

}  // namespace wk
