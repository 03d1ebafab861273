// The enciphered file in which other modules of the client leave usage records for us to report.
#pragma once

#include <sharekit/named_mutex.h>
#include <sharekit/string.h>

#include <optional>
#include <vector>

struct OpReportRecord {
  // A name that fills the field has no terminator.
  std::wstring_view Name() const { return {name, wcsnlen(name, std::size(name))}; }

  uint64_t id;  // The account that it is meant for; 0 for any.
  wchar_t name[48];
  uint32_t count;
  uint32_t padding;
};
static_assert(sizeof(OpReportRecord) == 112);

struct OpReportFile {
  uint32_t padding = 0;  // Follows the number of records; written back as it was read.
  std::vector<OpReportRecord> records;
};

const CZvStringW& GetOpReportFilePath();

// Every process holds this from before it reads the file until it has written it.
[[nodiscard]] MutexLock LockOpReportFile();

// Empty when the file is missing or damaged in any way.
std::optional<OpReportFile> ReadOpReportFile();

// Without records the file is deleted, and its folder if that is empty. After a failure the old file is still whole.
void WriteOpReportFile(const OpReportFile& content);
