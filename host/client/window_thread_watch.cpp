#include "host/client/window_thread_watch.h"

#include <array>
#include <cstdlib>

namespace host {

WindowThreadWatch::WindowThreadWatch() {
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), m_windowThread.Put(), SYNCHRONIZE,
                  FALSE, 0);
  if (m_windowThread && m_stop) m_watcher = UniqueHandle(CreateThread(nullptr, 0, Watch, this, 0, nullptr));
}

WindowThreadWatch::~WindowThreadWatch() {
  if (!m_watcher) return;
  SetEvent(m_stop.Get());
  WaitForSingleObject(m_watcher.Get(), INFINITE);
}

DWORD WINAPI WindowThreadWatch::Watch(void* watch) noexcept {
  // Taken at once: the watch lives on the stack of the thread that it watches.
  const auto& self = *static_cast<const WindowThreadWatch*>(watch);
  const std::array events{self.m_windowThread.Get(), self.m_stop.Get()};
  if (WaitForMultipleObjects(events.size(), events.data(), FALSE, INFINITE) != WAIT_OBJECT_0) return 0;

  // At once, and without writing to the log: the thread may have ended holding a lock of the heap or of a library, and
  // destructors and detach handlers could wait for it. The named objects that say the account is signed in go with the
  // process's handles.
  TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
  return 0;
}

}  // namespace host
