// The module's front end to the client's log.
#pragma once

#include <sharekit/log.h>

enum class LogLevel : int32_t {
  Startup = 1,   // Also the details of usage reports.
  Progress = 2,  // Also the performance markers.
  Detail = 3,    // Network, window geometry, login processes.
  Timed = 4,     // From here up a record carries the performance counter.
};

tagLogObj MakeLogRecord(LogLevel level, uint32_t line);

void WriteLogV(LogLevel level, uint32_t line, LPCWSTR module, LPCWSTR format, va_list arguments);
void WriteLogList(LogLevel level, uint32_t line, LPCWSTR module, LPCWSTR format, ...);

// A format that knows the line it was written on.
struct LogFormat {
  LogFormat(LPCWSTR text, uint32_t line = __builtin_LINE()) : text(text), line(line) {}

  LPCWSTR text;
  uint32_t line;
};

// The format is that of Format: %s takes a wide text, which may be a CZvStringW.
template <class... Args>
void WriteLog(LogLevel level, LPCWSTR module, LogFormat format, const Args&... args) {
  WriteLogList(level, format.line, module, format.text, AsFormatArgument(args)...);
}
