// A window thread's timers and deferred calls, driven by one message-only window.
#pragma once

#include <sharekit/handle.h>
#include <sharekit/timer.h>

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

class ThreadQueue {
 public:
  // The calling thread's queue, made on first use.
  static std::shared_ptr<ThreadQueue> Current();

  ThreadQueue();

  void SetTimer(IZvTimerCallback* callback, UINT id, ZvClock::duration delay, bool repeats);
  void EraseTimers(IZvTimerCallback* callback, UINT id);
  void RunDueTimers();

  // The only operation that other threads may call. The owner and the id are what EraseCalls finds the call by.
  void Post(std::function<void()> task, const void* owner = nullptr, UINT id = 0);
  void EraseCalls(const void* owner, UINT id);

 private:
  struct Timer {
    CComPtr<IZvTimerCallback> callback;
    UINT id;
    ZvClock::time_point due;
    std::optional<ZvClock::duration> period;
    bool isFiring = false;
  };

  struct Call {
    std::function<void()> task;
    const void* owner;
    UINT id;
  };

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

  std::shared_ptr<Timer> NextTimer() const;
  void Rearm();
  void RunNextCall();

  HWND m_window;  // Windows destroys it with the thread.
  std::vector<std::shared_ptr<Timer>> m_timers;
  std::mutex m_callsMutex;
  std::deque<Call> m_calls;
};
