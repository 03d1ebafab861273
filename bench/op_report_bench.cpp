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
  const auto store = [&] { WriteOpReportFile(content); };
  const Milliseconds time = MedianTime(kRounds, store, DoOpReport);
  if (ReadOpReportFile().value_or(OpReportFile()).records.size() != recordCount / 2) {
    std::puts("The usage-report pass did not consume its records.");
    std::exit(EXIT_FAILURE);
  }
  return time;
}

}  // namespace

int wmain() {
  const host::Platform platform;
  // The limit on the file's size leaves no room for the cipher's padding after a 20000th record.
  PrintRatio("usage-report pass, 19999 records against 2000", TimePass(19'999), TimePass(2'000), 12);
  WriteOpReportFile({});
  return 0;
}
