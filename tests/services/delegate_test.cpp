#include <gmock/gmock.h>

#include "host/core/platform.h"
#include "services/bus_events.h"
#include "services/bus_sinks.h"
#include "services/timers.h"
#include "support/test_clock.h"

namespace {

using testing::ElementsAre;

struct Owner {
  enum class Id { First = 1, Second = 2 };

  explicit Owner(std::vector<Id>& heard) : heard(heard) {}
  void OnId(Id id) { heard.push_back(id); }

  std::vector<Id>& heard;
  Timers<Id> timers{this, &Owner::OnId};
  AsyncCallbacks<Id> callbacks{this, &Owner::OnId};
};
using enum Owner::Id;

TEST(Delegates, DeliverEachIdToTheOwnersOneHandlerUntilItDies) {
  TestClock clock;
  std::vector<Owner::Id> heard;
  auto owner = std::make_unique<Owner>(heard);
  owner->timers.SetInterval(First, 100ms);
  owner->timers.SetTimeout(Second, 50ms);
  owner->timers.SetTimeout(Second, 150ms);
  owner->callbacks.Post(Second);
  EXPECT_TRUE(heard.empty());
  clock.Advance(200ms);
  EXPECT_THAT(heard, ElementsAre(Second, First, Second, First));

  heard.clear();
  owner->callbacks.Post(First);
  owner.reset();
  clock.Advance(200ms);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(com::g_moduleLocks, 0) << "the timer service still holds an adapter";
}

TEST(Delegates, EraseOneIdOrStayQuietWhileResetUntilBoundAgain) {
  TestClock clock;
  std::vector<Owner::Id> heard;
  Owner owner(heard);
  owner.timers.SetInterval(First, 100ms);
  owner.timers.SetInterval(Second, 100ms);
  owner.timers.Erase(Second);
  owner.timers.Erase(Second);
  clock.Advance(100ms);
  EXPECT_THAT(heard, ElementsAre(First));
  owner.timers.EraseAll();

  const auto note = [&](UINT id) { heard.push_back(Owner::Id(id)); };
  DelegateHolder<IZvTimerCallback> holder({note});
  ZvTimer::SetInterval(100ms, holder.Get(), 2);
  holder.Reset();
  clock.Advance(100ms);
  EXPECT_THAT(heard, ElementsAre(First));
  holder.Bind({note});
  clock.Advance(100ms);
  EXPECT_THAT(heard, ElementsAre(First, Second));
  ZvTimer::EraseTimerCallback(holder.Get(), ZvTimer::kAllIds);
}

TEST(Delegates, AnAdapterThatOutlivesItsHolderCallsNothing) {
  CComPtr<ILoginStateSink> adapter;
  {
    const DelegateHolder<ILoginStateSink> holder({.onLoginStart = [] { return E_ABORT; }});
    adapter = holder.Get();
    EXPECT_EQ(adapter->OnLoginStart(), E_ABORT);
    EXPECT_EQ(adapter->OnLoginEnd(), S_OK);
  }
  EXPECT_EQ(adapter->OnLoginStart(), S_OK);
}

TEST(BusEvents, ReachTheSinksInOrderThoughOneDestroysAnother) {
  FireSigndeckEvent(SigndeckEvents::EventIDs::Login_Cancel);  // Without a platform there is nobody to call.

  const host::Platform platform;
  std::string order;
  std::unique_ptr<Subscription<ISigndeckEventSink>> sinks[3];
  for (const int number : {0, 1, 2}) {
    sinks[number] = std::make_unique<Subscription<ISigndeckEventSink>>();
    sinks[number]->Bind({.onSigndeckEvent = [&, number](auto, IZvData*) {
      order += std::to_string(number);
      sinks[1].reset();
    }});
    sinks[number]->Subscribe();
  }

  FireSigndeckEvent(SigndeckEvents::EventIDs::Login_Cancel);
  EXPECT_EQ(order, "02");
  EXPECT_EQ(CollectExtensionHandlers<ISigndeckEventSink>().size(), 2u);
  EXPECT_TRUE(CollectExtensionHandlers<ISigndeckEventSink>(L"OnReport").empty());
}

}  // namespace
