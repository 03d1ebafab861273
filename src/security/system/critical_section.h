// A Windows critical section, with the names that std::scoped_lock asks for.
#pragma once

#include <windows.h>

class CCriticalSectionLock {
 public:
  CCriticalSectionLock() { InitializeCriticalSection(&m_section); }
  CCriticalSectionLock(const CCriticalSectionLock&) = delete;
  CCriticalSectionLock& operator=(const CCriticalSectionLock&) = delete;
  ~CCriticalSectionLock() { DeleteCriticalSection(&m_section); }

  void lock() { EnterCriticalSection(&m_section); }
  bool try_lock() { return TryEnterCriticalSection(&m_section); }
  void unlock() { LeaveCriticalSection(&m_section); }

 private:
  CRITICAL_SECTION m_section;
};
