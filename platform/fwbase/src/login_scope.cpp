#include "login_scope.h"

#include <fwbase/multi_login.h>

namespace {
// Room for the few bags of a login, pictures included. Pages that are never written cost nothing.
constexpr size_t kShareInfoSize = 1024 * 1024;
}  // namespace

LoginScope& LoginScope::Current() {
  static LoginScope scope;
  return scope;
}

void LoginScope::Enter(std::wstring_view mappingName) {
  if (mappingName == m_mappingName) return;
  m_blocks.clear();
  m_mappingName = mappingName;
  // Held from the start, or what another process writes would end with that process.
  LoginStates();
  ShareInfo();
}

const SharedMemory& LoginScope::Keep(const CZvStringW& fullName, size_t size) {
  SharedMemory& block = m_blocks[fullName];
  if (!block) block = SharedMemory::Create(fullName, size);
  return block;
}

std::span<BYTE> LoginScope::LoginStates() { return Block<BYTE>(L"LoginStates", sMultiAccountLoginInfo::kGroups); }

std::span<BYTE> LoginScope::ShareInfo() { return Block<BYTE>(L"ShareInfo", kShareInfoSize); }
