#include "services/usage_counters.h"

#include <sharekit/convert.h>

namespace {

template <class... Params, class... Args>
void Count(std::wstring_view id, HRESULT (STDMETHODCALLTYPE IIPCReporter::*method)(DWORD, Params...), Args... args) {
  const DWORD counter = Util::Convert::StringToDWord(id).value_or(0);
  if (counter == 0) return;
  if (const auto reporter = GetReportService()) (reporter.Get()->*method)(counter, args...);
}

}  // namespace

void ReportById(std::wstring_view id) { Count(id, &IIPCReporter::IncrementCount); }

void AddToReport(std::wstring_view id, DWORD amount) { Count(id, &IIPCReporter::AddCount, amount); }

void ReportStateByte(int index, BYTE value) {
  if (const auto reporter = GetReportService()) reporter->SetStateByte(index, value);
}

void SaveReportCounters(const CZvStringW& account) {
  if (const auto reporter = GetReportService()) reporter->SaveCounters(account.c_str());
}
