// The usage-report pass should take time in proportion to the number of records.

#include "host/core/platform.h"
#include "measure.h"
#include "services/reports/data_report_mgr.h"
#include "services/reports/op_report_file.h"

namespace {

// Every second record is due.
Milliseconds TimePass(size_t recordCount) {
  constexpr int kRounds = 11;
  constexpr uint64_t kAnotherAccount = 7;
  OpReportFile content;
  for (size_t index = 0; index < recordCount; ++index) {
    content.records.push_back({.id = index % 2 * kAnotherAccount, .count = 1});
    std::ranges::copy(Format(L"0x%x", index), content.records.back().name);
  }
  return MedianTime(
      kRounds, [&] { WriteOpReportFile(content); }, DoOpReport);
}

}  // namespace

int wmain() {
  const host::Platform platform;
  PrintRatio("usage-report pass, 20000 records against 2000", TimePass(20'000), TimePass(2'000), 12);
  WriteOpReportFile({});
  return 0;
}
