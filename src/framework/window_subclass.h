// A look at a window's messages before its own procedure gets them. A window may have several, which may end in any
// order, during a message too, and before or after the window itself.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

class WindowSubclass {
 public:
  // Answers the message, or nothing to pass it on.
  using Procedure = std::function<std::optional<LRESULT>(HWND window, UINT message, WPARAM wParam, LPARAM lParam)>;

  // The window belongs to this thread, as do those of all other subclasses. The newest subclass is asked first.
  WindowSubclass(HWND window, Procedure procedure);
  WindowSubclass(const WindowSubclass&) = delete;
  WindowSubclass& operator=(const WindowSubclass&) = delete;
  ~WindowSubclass();

 private:
  HWND m_window;
  std::shared_ptr<Procedure> m_procedure;
};
