#include "services/usage_counters.h"

#include <sharekit/convert.h>

void ReportById(std::wstring_view id, DWORD amount) {
  const DWORD counter = Util::Convert::StringToDWord(id).value_or(0);
  if (counter == 0) return;
  if (const auto reporter = GetReportService()) reporter->AddCount(counter, amount);
}

void ReportStateByte(int index, BYTE value) {
  if (const auto reporter = GetReportService()) reporter->SetStateByte(index, value);
}

void SaveReportCounters(const CZvStringW& account) {
  if (const auto reporter = GetReportService()) reporter->SaveCounters(account.c_str());
}
