// Named memory that the client's processes share, and that no other user of the machine can open.
#pragma once

#include <fwbase/api.h>
#include <sharekit/handle.h>
#include <sharekit/string.h>

#include <span>

class FWBASE_API SharedMemory {
 public:
  SharedMemory() = default;

  // Opens the block, or makes it zero-filled. It lasts as long as any process has it open.
  static SharedMemory Create(const CZvStringW& name, size_t size);
  // Fails when there is no such block of at least this size.
  static SharedMemory Open(const CZvStringW& name, size_t size);

  explicit operator bool() const { return static_cast<bool>(m_view); }

  // Empty after a failure.
  template <class T>
  std::span<T> As() const {
    return {static_cast<T*>(m_view.Get()), m_view ? m_size / sizeof(T) : 0};
  }

 private:
  SharedMemory(UniqueHandle mapping, size_t size);

  UniqueHandle m_mapping;
  UniqueView m_view;
  size_t m_size = 0;
};
