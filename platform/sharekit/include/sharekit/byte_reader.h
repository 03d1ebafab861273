// Reads records out of bytes that came from outside, without ever reading past their end.
#pragma once

#include <sharekit/buffer.h>

#include <cstring>
#include <optional>

class ByteReader {
 public:
  explicit ByteReader(ByteSpan bytes) : m_rest(bytes) {}

  std::optional<ByteSpan> Take(size_t size) {
    if (size > m_rest.size()) return std::nullopt;
    const ByteSpan taken = m_rest.first(size);
    m_rest = m_rest.subspan(size);
    return taken;
  }

  template <class Record>
  requires std::is_trivially_copyable_v<Record> std::optional<Record> Read() {
    const auto bytes = Take(sizeof(Record));
    if (!bytes) return std::nullopt;
    Record record;
    std::memcpy(&record, bytes->data(), sizeof record);
    return record;
  }

  ByteSpan Rest() const { return m_rest; }

 private:
  ByteSpan m_rest;
};
