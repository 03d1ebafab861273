#include "support/test_clock.h"

#include <sharekit/timer.h>

#include <algorithm>

void PumpMessages() {
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
    if (message.message == WM_QUIT) return PostQuitMessage(static_cast<int>(message.wParam));
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

bool PumpUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 45s;
  for (PumpMessages(); !condition(); PumpMessages()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

void TestClock::Advance(ZvClock::duration time) {
  constexpr auto kStep = 10ms;
  PumpMessages();
  for (; time > 0ms; time -= kStep) {
    Sleep(std::min(time, kStep));
    ZvTimer::RunDueTimers();
    PumpMessages();
  }
}

ZvClock::time_point TestClock::Now() { return ZvClock::time_point(ZvClock::duration(m_now += m_stepPerRead.count())); }
