#include "services/log.h"

#include <sharekit/clock.h>

#include <ctime>

tagLogObj MakeLogRecord(LogLevel level, uint32_t line) {
  LARGE_INTEGER counter{};
  if (level >= LogLevel::Timed) QueryPerformanceCounter(&counter);
  return {.level = static_cast<int32_t>(level),
          .line = line,
          .threadId = GetCurrentThreadId(),
          .tickCount = ZvClock::TickCount(),
          .time = _time64(nullptr),
          .performanceCounter = counter.QuadPart,
          .file = L"file",
          .function = L"func"};
}

void WriteLogV(LogLevel level, uint32_t line, LPCWSTR module, LPCWSTR format, va_list arguments) {
  const tagLogObj record = MakeLogRecord(level, line);
  ZvLog_DoZvLogVW(&record, module, format, arguments);
}

void WriteLogList(LogLevel level, uint32_t line, LPCWSTR module, LPCWSTR format, ...) {
  va_list arguments;
  va_start(arguments, format);
  WriteLogV(level, line, module, format, arguments);
  va_end(arguments);
}
