#include <fwbase/reports.h>

#include <sharekit/fmt_string.h>
#include <sharekit/log.h>
#include <sharekit/string_bundle.h>

#include <map>

namespace {
std::map<CZvStringW, DWORD> g_beginTicks;
}

void PerfDataReportUtil::SetPerfReportDataForWord(std::wstring_view name, DWORD tickCount, Mark mark) {
  if (mark == Mark::Begin) {
    g_beginTicks[CZvStringW(name)] = tickCount;
  } else if (const auto begin = g_beginTicks.extract(CZvStringW(name))) {
    ZvLog::Write(L"PerfReport", Format(L"%s=%lu", begin.key(), tickCount - begin.mapped()));
  }
}

void PerfDataReportUtil::SetPerfReportDataForBool(std::wstring_view name, bool value) {
  ZvLog::Write(L"PerfReport", Format(L"%s=%d", CZvStringW(name), value));
}

CZvStringW Util::ErrorCodeReport::LoginErrorStringAndReport(DWORD uin, std::wstring_view prompt, WORD step, WORD code,
                                                            WORD detail, bool selfExplaining) {
  const CZvStringW text(prompt.empty() ? ZvStringBundle::LoadStringW(L"platform:LoginError_General") : prompt);
  const CZvStringW number = Format(L"%u-%u-%u", step, code, detail);
  ZvLog::Write(L"LoginError", Format(L"uin:%lu error:%s %s", uin, number, text));
  if (selfExplaining) return text;
  return CFmtString()
      .PropertyStr(L"TEXT", text)
      .PropertyStr(L"CODE", number)
      .DoFormat(ZvStringBundle::LoadStringW(L"platform:LoginError_WithCode"));
}
