// Ends the process when its window thread ends on its own. Wine ends a thread whose request to its server fails and
// lets the process run on with its other threads: such a process would keep its account signed in, and keep on the
// screen a window that answers nothing.
#pragma once

#include <sharekit/handle.h>

namespace host {

class WindowThreadWatch {
 public:
  // Watches the calling thread, until the watch is destroyed.
  WindowThreadWatch();
  ~WindowThreadWatch();

  WindowThreadWatch(const WindowThreadWatch&) = delete;
  WindowThreadWatch& operator=(const WindowThreadWatch&) = delete;

 private:
  static DWORD WINAPI Watch(void* watch) noexcept;

  UniqueHandle m_windowThread;
  UniqueHandle m_stop{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  UniqueHandle m_watcher;
};

}  // namespace host
