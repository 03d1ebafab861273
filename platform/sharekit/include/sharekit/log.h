// The client's log: one text file in the profile, "Logs\Yuvo.log", that all its processes append to.
#pragma once

#include <sharekit/string.h>

#include <cstdint>

struct tagLogObj {
  int32_t level;
  uint32_t line;
  DWORD threadId;
  DWORD tickCount;
  int64_t time;  // Seconds since 1970.
  int64_t performanceCounter;
  LPCWSTR file;
  LPCWSTR function;
};

// Safe on any thread.
SHAREKIT_API void ZvLog_DoZvLogVW(const tagLogObj* record, LPCWSTR module, LPCWSTR format, va_list arguments);

namespace ZvLog {

// A line from the host or from a library of the platform.
SHAREKIT_API void Write(LPCWSTR module, std::wstring_view text);

// Lines reach the file at once; this waits until they are on the disk.
SHAREKIT_API void FlushLog();

SHAREKIT_API CZvStringW GetLogFile();

}  // namespace ZvLog
