// Receives the numbered messages of the other processes of a login at the main frame's window, and turns them into
// events on the bus. Any process on the desktop can send them, so none of their parameters is trusted.
#pragma once

#include "framework/window_subclass.h"
#include "panel/processes/login_questions.h"
#include "services/bus_sinks.h"

class LoginProcessIpcBridge {
 public:
  // The bridge of the main frame's window; all who ask share one.
  static std::shared_ptr<LoginProcessIpcBridge> Acquire();

  explicit LoginProcessIpcBridge(HWND window) : m_window(window), m_subclass(window, IpcWindowProc) {
    m_questions.Subscribe();
  }

 private:
  static std::optional<LRESULT> IpcWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND m_window;
  WindowSubclass m_subclass;
  Subscription<ISigndeckEventSink> m_questions{{.onLoginProcessEvent = OnLoginQuestion}};
};
