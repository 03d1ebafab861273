#include <gtest/gtest.h>
#include <sharekit/timer.h>

#include <thread>

#include "support/test_clock.h"

namespace {

TEST(Timer, FiresFromTheMessageLoopInRealTime) {
  ScopedTimer timer;
  const auto start = ZvClock::now();
  timer.SetTimeout(30ms, [] {});
  ASSERT_TRUE(PumpUntil([&] { return !timer.IsRunning(); }));
  EXPECT_GE(ZvClock::now() - start, 30ms);
}

TEST(Timer, FollowsAMovedClockInOrder) {
  TestClock clock;
  std::string order;
  ScopedTimer interval, timeout;
  interval.SetInterval(100ms, [&] { order += 'i'; });
  timeout.SetTimeout(250ms, [&] { order += 't'; });
  clock.Advance(99ms);
  EXPECT_EQ(order, "");
  clock.Advance(1ms);
  clock.Advance(300ms);
  EXPECT_EQ(order, "iitii");
}

TEST(Timer, MayBeDestroyedByItsOwnCallback) {
  TestClock clock;
  int calls = 0;
  auto timer = std::make_unique<ScopedTimer>();
  timer->SetInterval(10ms, [&] {
    timer.reset();
    ++calls;
  });
  clock.Advance(50ms);
  EXPECT_EQ(calls, 1);
}

TEST(Timer, LetsOthersRunDuringItsModalLoopButIsNotReentered) {
  int modalCalls = 0;
  int otherCalls = 0;
  ScopedTimer modal, other;
  modal.SetInterval(1ms, [&] {
    ++modalCalls;
    other.SetInterval(10ms, [&] { ++otherCalls; });
    EXPECT_TRUE(PumpUntil([&] { return otherCalls >= 3; }));
    other.Stop();
    modal.Stop();
  });
  ASSERT_TRUE(PumpUntil([&] { return !modal.IsRunning(); }));
  EXPECT_EQ(modalCalls, 1);
}

TEST(ThreadDispatcher, BringsATaskBackToItsThread) {
  const ThreadDispatcher dispatcher;
  DWORD ranOn = 0;
  std::jthread([&] { dispatcher.Post([&] { ranOn = GetCurrentThreadId(); }); }).join();
  EXPECT_EQ(ranOn, 0u);
  PumpMessages();
  EXPECT_EQ(ranOn, GetCurrentThreadId());
}

}  // namespace
