// Takes messages from the calling thread's queue, for every message loop of the client. GetMessageW and PeekMessageW
// can give what is neither a message nor WM_QUIT: -1 from Windows for a call that it cannot make, and, from Wine 8.0,
// the status of a fault. Wine copies the data of a message that another process sends, such as WM_SETTEXT or
// WM_COPYDATA, onto the receiving thread's stack, 2 MB here, and a message that does not fit faults there: Wine drops
// it, leaves its sender waiting for its time-out, and returns the fault's status from the call, a negative number.
// Wine's own programs go on after that; a loop that took it for the end of the queue let any other program end the
// process.
#pragma once

#include <windows.h>

namespace Util::Messages {

// The next message for any window of the thread, or for none; false on WM_QUIT. What was not a message is skipped.
inline bool GetNext(MSG& message) {
  BOOL fetched = FALSE;
  while ((fetched = GetMessageW(&message, nullptr, 0, 0)) < 0) {
  }
  return fetched != FALSE;
}

// A message that waits for `window` in the range, taken from the queue; false when there is none.
inline bool TakeWaiting(MSG& message, HWND window, UINT first, UINT last) {
  return PeekMessageW(&message, window, first, last, PM_REMOVE) > 0;
}

}  // namespace Util::Messages
