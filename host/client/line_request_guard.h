// Keeps a line request from another process from ending the window thread. Wine 8.0 answers EM_GETLINE that crosses
// processes with a block of the receiving process's heap whose length has nothing to do with the request, and when that
// block runs past the heap, Wine's client library ends the thread that answers. The guard answers first whatever
// request comes from another thread, for every window of the thread, Wine's own included: none of them holds lines of
// text for anybody. A request that the thread sends itself, even while it serves another thread's message, goes on to
// its window.
//
// Windows answers such a request as it should, and under Wine the hook chain costs every message that the thread sends
// itself 35 to 60 us instead of under 1 us (300 moves of a window: about 320 ms instead of 230 ms), so the guard is
// there only under Wine.
#pragma once

#include <sharekit/handle.h>

namespace host {

// Whether this process runs under Wine rather than Windows.
bool RunsUnderWine();

class LineRequestGuard {
 public:
  // Guards the calling thread, under Wine.
  LineRequestGuard();

 private:
  static LRESULT CALLBACK OnWindowCall(int code, WPARAM sentByThisThread, LPARAM call) noexcept;

  UniqueHook m_hook;
};

}  // namespace host
