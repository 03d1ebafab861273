#include "thread_queue.h"

#include <sharekit/system.h>

#include <algorithm>
#include <map>

namespace {

constexpr wchar_t kWindowClass[] = L"ZvThreadQueue";
constexpr UINT kRunCallMessage = WM_APP;
constexpr UINT_PTR kWakeTimer = 1;

bool MatchesId(UINT id, UINT wanted) { return wanted == ZvTimer::kAllIds || id == wanted; }

}  // namespace

std::shared_ptr<ThreadQueue> ThreadQueue::Current() {
  // Not a thread_local, whose destructor would pin the DLL; and never destroyed, because at the end of the process the
  // callbacks that are left may belong to modules that have already gone.
  static std::mutex& mutex = *new std::mutex;
  static auto& queues = *new std::map<DWORD, std::shared_ptr<ThreadQueue>>;

  const std::lock_guard lock(mutex);
  auto& queue = queues[GetCurrentThreadId()];
  // A queue without its window was left by an earlier thread that had this id.
  if (!queue || !IsWindow(queue->m_window)) queue = std::make_shared<ThreadQueue>();
  return queue;
}

ThreadQueue::ThreadQueue() {
  const WNDCLASSW windowClass{
      .lpfnWndProc = WindowProc, .hInstance = Util::Sys::GetModuleOf(kWindowClass), .lpszClassName = kWindowClass};
  RegisterClassW(&windowClass);
  m_window = CreateWindowW(kWindowClass, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, windowClass.hInstance, nullptr);
}

LRESULT CALLBACK ThreadQueue::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  switch (message) {
    case WM_TIMER: Current()->RunDueTimers(); return 0;
    case kRunCallMessage: Current()->RunNextCall(); return 0;
    case WM_CLOSE: return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

void ThreadQueue::SetTimer(IZvTimerCallback* callback, UINT id, ZvClock::duration delay, bool repeats) {
  if (!callback) return;
  auto timer = std::make_shared<Timer>(Timer{callback, id, ZvClock::now() + delay});
  if (repeats) timer->period = std::max(delay, 1ms);
  std::erase_if(m_timers, [&](const auto& old) { return old->callback == callback && old->id == id; });
  m_timers.push_back(std::move(timer));
  Rearm();
}

void ThreadQueue::EraseTimers(IZvTimerCallback* callback, UINT id) {
  const CComPtr<IZvTimerCallback> keepAlive = callback;  // Its destructor may come back here; not in mid-erase.
  std::erase_if(m_timers, [&](const auto& timer) { return timer->callback == callback && MatchesId(timer->id, id); });
  Rearm();
}

void ThreadQueue::RunDueTimers() {
  const auto start = ZvClock::now();
  // Bounded, so that a callback which keeps setting a timer of no delay cannot starve the message loop.
  for (size_t turns = m_timers.size(); turns > 0; --turns) {
    const auto timer = NextTimer();
    if (!timer || timer->due > start) break;
    if (timer->period) {
      timer->due = ZvClock::now() + *timer->period;
    } else {
      std::erase(m_timers, timer);
    }
    const ScopedValue firing(timer->isFiring, true);
    Rearm();  // The callback may run a modal loop, and the other timers must go on meanwhile.
    timer->callback->OnTimer(timer->id);
  }
  Rearm();
}

std::shared_ptr<ThreadQueue::Timer> ThreadQueue::NextTimer() const {
  std::shared_ptr<Timer> next;
  for (const auto& timer : m_timers) {
    if (!timer->isFiring && (!next || timer->due < next->due)) next = timer;
  }
  return next;
}

void ThreadQueue::Rearm() {
  if (const auto next = NextTimer()) {
    ::SetTimer(m_window, kWakeTimer, static_cast<UINT>(std::max(next->due - ZvClock::now(), 0ms).count()), nullptr);
  } else {
    KillTimer(m_window, kWakeTimer);
  }
}

void ThreadQueue::Post(std::function<void()> task, const void* owner, UINT id) {
  const std::lock_guard lock(m_callsMutex);
  m_calls.push_back({std::move(task), owner, id});
  PostMessageW(m_window, kRunCallMessage, 0, 0);
}

void ThreadQueue::EraseCalls(const void* owner, UINT id) {
  const std::lock_guard lock(m_callsMutex);
  std::erase_if(m_calls, [&](const Call& call) { return call.owner == owner && MatchesId(call.id, id); });
}

void ThreadQueue::RunNextCall() {
  std::unique_lock lock(m_callsMutex);
  if (m_calls.empty()) return;
  const Call call = std::move(m_calls.front());
  m_calls.pop_front();
  lock.unlock();
  call.task();
}
