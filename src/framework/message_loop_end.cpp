#include "framework/message_loop_end.h"

#include <windows.h>

void EndBorrowedLoops() {
  // A menu's loop looks at this before its next message, also when the call comes from within it.
  EndMenu();
  // A loop that follows the pointer, as a move or a held button does, ends with the capture.
  if (const HWND captured = GetCapture()) SendMessageW(captured, WM_CANCELMODE, 0, 0);
}

void QuitMessageLoop() {
  EndBorrowedLoops();
  PostQuitMessage(0);
}
