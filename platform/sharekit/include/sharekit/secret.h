// Storage that is overwritten before it is given back, for passwords and digests.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>
#include <vector>

template <class T>
struct WipingAllocator {
  using value_type = T;

  WipingAllocator() = default;
  template <class U>
  WipingAllocator(const WipingAllocator<U>&) {}

  T* allocate(size_t count) { return std::allocator<T>().allocate(count); }
  void deallocate(T* block, size_t count) {
    SecureZeroMemory(block, count * sizeof(T));
    std::allocator<T>().deallocate(block, count);
  }

  bool operator==(const WipingAllocator&) const = default;
};

template <class T>
using SecretVector = std::vector<T, WipingAllocator<T>>;

// A plain record that starts zero-filled and ends so.
template <class Record>
requires std::is_trivially_copyable_v<Record>
struct Wiped : Record {
  Wiped() { Wipe(); }
  Wiped(const Wiped&) = default;
  Wiped& operator=(const Wiped&) = default;
  ~Wiped() { Wipe(); }

  void Wipe() { SecureZeroMemory(static_cast<Record*>(this), sizeof(Record)); }
};
