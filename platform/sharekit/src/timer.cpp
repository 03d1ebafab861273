/*
 * Puts timers and calls on the ThreadQueue of the calling thread, where a callback object and an
 * id identify them. ScopedTimer wraps a function in a callback object of its own and erases that
 * object's timer before it sets another. ThreadDispatcher instead keeps the queue of the thread
 * that built it, and posts there.
 */
#include <sharekit/timer.h>

#include <com/object.h>

#include "thread_queue.h"

namespace {

class FunctionCallback : public CComObjectRoot<>, public IZvTimerCallback {
 public:
  using Interfaces = InterfaceMap<IZvTimerCallback>;

  explicit FunctionCallback(std::function<void()> action) : m_action(std::move(action)) {}

  STDMETHODIMP OnTimer(UINT) override {
    m_action();
    return S_OK;
  }

 private:
  std::function<void()> m_action;
};

constexpr UINT kOnlyId = 1;

}  // namespace

namespace ZvTimer {

void SetInterval(ZvClock::duration period, IZvTimerCallback* callback, UINT id) {
  ThreadQueue::Current()->SetTimer(callback, id, period, /*repeats=*/true);
}

void SetTimeout(ZvClock::duration delay, IZvTimerCallback* callback, UINT id) {
  ThreadQueue::Current()->SetTimer(callback, id, delay, /*repeats=*/false);
}

void EraseTimerCallback(IZvTimerCallback* callback, UINT id) {
  if (callback) ThreadQueue::Current()->EraseTimers(callback, id);
}

void SetAsyncCallback(IZvAsyncCallback* callback, UINT id) {
  if (!callback) return;
  // The captured CComPtr keeps the callback referenced while the call waits; the raw pointer and
  // the id are what EraseAsyncCallback looks for.
  ThreadQueue::Current()->Post([held = CComPtr(callback), id] { held->OnAsyncCallback(id); }, callback, id);
}

void EraseAsyncCallback(IZvAsyncCallback* callback, UINT id) {
  const CComPtr keepAlive(callback);  // Its destructor may come back here; not while the queue is locked.
  if (callback) ThreadQueue::Current()->EraseCalls(callback, id);
}

void RunDueTimers() { ThreadQueue::Current()->RunDueTimers(); }

}  // namespace ZvTimer

void ScopedTimer::SetInterval(ZvClock::duration period, std::function<void()> action) {
  Stop();
  m_callback = CreateComObject<FunctionCallback>(std::move(action));
  ZvTimer::SetInterval(period, m_callback, kOnlyId);
}

void ScopedTimer::SetTimeout(ZvClock::duration delay, std::function<void()> action) {
  Stop();
  m_callback = CreateComObject<FunctionCallback>([this, action = std::move(action)] {
    // Cleared before the action runs, because the action may set this timer again: cleared
    // afterwards, it would drop the new callback and Stop could no longer erase it.
    m_callback.Reset();
    action();
  });
  ZvTimer::SetTimeout(delay, m_callback, kOnlyId);
}

// The exchange empties the member first, yet holds the old callback until the erase returns. A
// second Stop passes null, which is ignored.
void ScopedTimer::Stop() { ZvTimer::EraseTimerCallback(std::exchange(m_callback, nullptr), ZvTimer::kAllIds); }

ThreadDispatcher::ThreadDispatcher() : m_queue(ThreadQueue::Current()) {}

void ThreadDispatcher::Post(std::function<void()> task) const { m_queue->Post(std::move(task)); }
