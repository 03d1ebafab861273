// The one clock that timers, animations, debouncing and time-outs read.
#pragma once

#include <windows.h>

#include <sharekit/api.h>

#include <chrono>

using namespace std::chrono_literals;

// Time since the system started, so it is the same in every process.
struct SHAREKIT_API ZvClock {
  using duration = std::chrono::milliseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<ZvClock>;
  static constexpr bool is_steady = true;

  struct Source {
    virtual time_point Now() = 0;
    virtual void Sleep(duration time) = 0;

   protected:
    ~Source() = default;
  };

  static time_point now();
  // The same time as a wrapping 32-bit count, for logs and reports.
  static DWORD TickCount();
  static void Sleep(duration time);

  // Takes the time from another source; null returns to the system's.
  static void Use(Source* source);
};
