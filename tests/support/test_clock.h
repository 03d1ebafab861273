// Time and messages under a test's control.
#pragma once

#include <sharekit/clock.h>

#include <atomic>
#include <functional>

// Dispatches what is waiting in the thread's queue. A quit message is left there.
void PumpMessages();

// Pumps until the condition holds; false when a generous stretch of real time passes first.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);

// While this lives, ZvClock stands still unless the test moves it or the code sleeps.
class TestClock final : ZvClock::Source {
 public:
  TestClock() { ZvClock::Use(this); }
  ~TestClock() { ZvClock::Use(nullptr); }

  // Fires the timers and deferred calls that fall due on the way, in their order.
  void Advance(ZvClock::duration time);

  // For code that spins until its time is up: each look at the clock then moves it.
  void SetStepPerRead(ZvClock::duration step) { m_stepPerRead = step; }

 private:
  ZvClock::time_point Now() override;
  void Sleep(ZvClock::duration time) override { m_now += time.count(); }

  std::atomic<ZvClock::rep> m_now = ZvClock::now().time_since_epoch().count();
  ZvClock::duration m_stepPerRead{};
};
