// A file that a writer leaves for us to read once: we hold it alone from the first byte read until it is gone, so that
// what a writer brings meanwhile is turned away, and kept by the writer, rather than deleted unread.
#pragma once

#include <sharekit/handle.h>
#include <sharekit/string.h>

#include <optional>
#include <vector>

class ClaimedFile {
 public:
  // Fails while anyone writes the file or keeps others from deleting it.
  explicit ClaimedFile(const CZvStringW& path);

  explicit operator bool() const { return static_cast<bool>(m_file); }

  // The first `limit` bytes; nothing when they cannot be read.
  std::optional<std::vector<BYTE>> Read(size_t limit) const;

  // The file goes when this claim closes; until then nobody can open it.
  bool Delete() const;

 private:
  UniqueHandle m_file;
};
