// The shared memory of the processes that use one mapping name. It belongs to the window thread.
#pragma once

#include <fwbase/shared_memory.h>

#include <map>

class LoginScope {
 public:
  static LoginScope& Current();

  void Enter(std::wstring_view mappingName);

  // The name that a kernel object has in this scope.
  CZvStringW Qualify(std::wstring_view name) const { return m_mappingName + L"." + CZvStringW(name); }

  // Opened or made on first use, and then kept. Empty outside any scope.
  template <class T>
  std::span<T> Block(std::wstring_view name, size_t size) {
    return m_mappingName.empty() ? std::span<T>() : Keep(Qualify(name), size).As<T>();
  }

  // The same for a block whose full name is given.
  const SharedMemory& Keep(const CZvStringW& fullName, size_t size);

  std::span<BYTE> LoginStates();
  std::span<BYTE> ShareInfo();

 private:
  CZvStringW m_mappingName;
  std::map<CZvStringW, SharedMemory> m_blocks;
};
