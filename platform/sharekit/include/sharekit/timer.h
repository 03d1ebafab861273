// Timers and deferred calls. They belong to the thread that sets them and are delivered by its message loop, a nested
// modal loop included. A timer is never re-entered while its own callback is still running.
#pragma once

#include <com/ptr.h>
#include <sharekit/clock.h>

#include <functional>
#include <memory>

struct IZvTimerCallback : IUnknown {
  STDMETHOD(OnTimer)(UINT id) = 0;
};
COM_UUID(IZvTimerCallback, "5b0c7e52-3a41-4f6d-9d28-61c4e07ab310");

struct IZvAsyncCallback : IUnknown {
  STDMETHOD(OnAsyncCallback)(UINT id) = 0;
};
COM_UUID(IZvAsyncCallback, "5b0c7e52-3a41-4f6d-9d28-61c4e07ab311");

namespace ZvTimer {

// In the erase calls: every id of the callback.
inline constexpr UINT kAllIds = 0;

// Setting an id that is already set starts it afresh. The callback is held until the timer is done or erased.
SHAREKIT_API void SetInterval(ZvClock::duration period, IZvTimerCallback* callback, UINT id);
SHAREKIT_API void SetTimeout(ZvClock::duration delay, IZvTimerCallback* callback, UINT id);
SHAREKIT_API void EraseTimerCallback(IZvTimerCallback* callback, UINT id);

// One call, after the current message, in the order of asking.
SHAREKIT_API void SetAsyncCallback(IZvAsyncCallback* callback, UINT id);
SHAREKIT_API void EraseAsyncCallback(IZvAsyncCallback* callback, UINT id);

// Fires what is due now. The message loop does this by itself unless the clock has been moved.
SHAREKIT_API void RunDueTimers();

}  // namespace ZvTimer

// One timer that calls a function and ends with its owner. The function may restart, stop or destroy the timer.
class SHAREKIT_API ScopedTimer {
 public:
  ScopedTimer() = default;
  ScopedTimer(const ScopedTimer&) = delete;
  ScopedTimer& operator=(const ScopedTimer&) = delete;
  ~ScopedTimer() { Stop(); }

  void SetInterval(ZvClock::duration period, std::function<void()> action);
  void SetTimeout(ZvClock::duration delay, std::function<void()> action);
  void Stop();
  bool IsRunning() const { return m_callback != nullptr; }

 private:
  CComPtr<IZvTimerCallback> m_callback;
};

class ThreadQueue;

// The way back to a window thread for work that ends on another one. Made on the window thread; copies may be used
// anywhere. Tasks that are still waiting when the thread ends are dropped.
class SHAREKIT_API ThreadDispatcher {
 public:
  ThreadDispatcher();
  void Post(std::function<void()> task) const;

 private:
  std::shared_ptr<ThreadQueue> m_queue;
};
