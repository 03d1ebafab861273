// Timings and failures of a login. Both are reported to the log.
#pragma once

#include <fwbase/api.h>
#include <sharekit/string.h>

namespace PerfDataReportUtil {

enum class Mark { Begin = 0, End = 2 };

// The end mark reports the time since the begin mark of the same name.
FWBASE_API void SetPerfReportDataForWord(std::wstring_view name, DWORD tickCount, Mark mark);
FWBASE_API void SetPerfReportDataForBool(std::wstring_view name, bool value);

}  // namespace PerfDataReportUtil

namespace Util::ErrorCodeReport {
// The text to show: the prompt, or a general one, followed by the error code unless the prompt explains itself.
FWBASE_API CZvStringW LoginErrorStringAndReport(DWORD uin, std::wstring_view prompt, WORD step, WORD code, WORD detail,
                                                bool selfExplaining);
}  // namespace Util::ErrorCodeReport
