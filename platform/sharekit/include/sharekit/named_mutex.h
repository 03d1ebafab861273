// A lock between processes.
#pragma once

#include <sharekit/handle.h>

#include <chrono>

namespace detail {
inline void UnlockMutex(HANDLE mutex) { ReleaseMutex(mutex); }
}  // namespace detail

// Holds a mutex until it is destroyed; false when the mutex was not had. Must not outlive the mutex's handle.
using MutexLock = UniqueResource<HANDLE, detail::UnlockMutex>;

inline constexpr std::chrono::milliseconds kWaitForever{INFINITE};

// A mutex whose owner died counts as acquired.
[[nodiscard]] inline MutexLock LockMutex(HANDLE mutex, std::chrono::milliseconds timeout) {
  const DWORD result = mutex ? WaitForSingleObject(mutex, static_cast<DWORD>(timeout.count())) : WAIT_FAILED;
  return MutexLock(result == WAIT_OBJECT_0 || result == WAIT_ABANDONED ? mutex : nullptr);
}

class NamedMutex {
 public:
  // Without a name there is no mutex, and every Lock fails.
  NamedMutex() = default;
  explicit NamedMutex(LPCWSTR name) : m_mutex(CreateMutexW(nullptr, FALSE, name)) {}

  explicit operator bool() const { return static_cast<bool>(m_mutex); }
  [[nodiscard]] MutexLock Lock(std::chrono::milliseconds timeout) const { return LockMutex(m_mutex.Get(), timeout); }

 private:
  UniqueHandle m_mutex;
};
