#include "framework/message_loop_end.h"

#include <gtest/gtest.h>
#include <sharekit/handle.h>

namespace {

bool g_rescued = false;

template <void (*Quit)()>
void CALLBACK QuitOnce(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  Quit();
}

void PlainQuit() { PostQuitMessage(0); }

// Only a menu that nothing else has ended comes this far.
void CALLBACK Rescue(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  g_rescued = EndMenu();
}

// Whether the quit is left for the loop around.
bool TakeQuit() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) return true;
  }
  return false;
}

// Quits from within a menu's loop, as a login process does whose window another program has opened a menu of. Answers
// whether the menu was still open a while later.
bool StaysInMenu(TIMERPROC quit) {
  const UniqueWindow window(
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
  const HMENU menu = CreatePopupMenu();
  const ScopeExit destroyMenu([menu] { DestroyMenu(menu); });
  AppendMenuW(menu, MF_STRING, 1, L"Item");
  g_rescued = false;
  SetTimer(nullptr, 0, 50, quit);
  SetTimer(nullptr, 0, 2000, Rescue);
  TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, window.Get(), nullptr);
  return g_rescued;
}

TEST(MessageLoopEnd, TheQuitPassesAMenuThatAnotherProcessOpened) {
  EXPECT_FALSE(StaysInMenu(QuitOnce<QuitMessageLoop>));
  EXPECT_TRUE(TakeQuit());
}

// Once this fails, the menu's loop hands a quit on by itself, and the thread's loop need not end it first.
TEST(MessageLoopEnd, Wine8sMenuLoopStillKeepsAQuitForItself) {
  EXPECT_TRUE(StaysInMenu(QuitOnce<PlainQuit>));
  EXPECT_FALSE(TakeQuit());
}

}  // namespace
