// Counting what the user does, in the counter reporter that the host has registered. Without one nothing is counted.
#pragma once

#include <signdeck/ipc_reporter.h>

#include <sharekit/core.h>

inline CComPtr<IIPCReporter> GetReportService() { return QueryPlatformService<IIPCReporter>(); }

// The id is a counter's number as text, such as "0x8002858"; an id that reads as 0 counts nothing.
void ReportById(std::wstring_view id);
// Adds more than one at a time to the counter of such an id.
void AddToReport(std::wstring_view id, DWORD amount);
void ReportStateByte(int index, BYTE value);
void SaveReportCounters(const CZvStringW& account);
