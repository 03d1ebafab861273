#include <sharekit/clock.h>

#include <algorithm>
#include <atomic>

namespace {
std::atomic<ZvClock::Source*> g_source = nullptr;
}

ZvClock::time_point ZvClock::now() {
  Source* source = g_source;
  return source ? source->Now() : time_point(duration(GetTickCount64()));
}

DWORD ZvClock::TickCount() { return static_cast<DWORD>(now().time_since_epoch().count()); }

void ZvClock::Sleep(duration time) {
  time = std::max(time, 0ms);
  if (Source* source = g_source) {
    source->Sleep(time);
  } else {
    ::Sleep(static_cast<DWORD>(time.count()));
  }
}

void ZvClock::Use(Source* source) { g_source = source; }
