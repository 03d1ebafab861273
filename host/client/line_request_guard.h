// Keeps a line request from another process from ending the window thread. Wine answers EM_GETLINE that crosses
// processes with a block of the receiving process's heap whose length has nothing to do with the request, and when that
// block runs past the heap, Wine's client library ends the thread that answers. The guard answers first whatever
// request comes from another thread, for every window of the thread, Wine's own included: none of them holds lines of
// text for anybody, and no thread of ours asks for them.
#pragma once

#include <sharekit/handle.h>

namespace host {

class LineRequestGuard {
 public:
  // Guards the calling thread.
  LineRequestGuard();

 private:
  static LRESULT CALLBACK OnWindowCall(int code, WPARAM wParam, LPARAM lParam) noexcept;

  UniqueHook m_hook;
};

}  // namespace host
