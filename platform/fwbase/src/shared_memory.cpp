#include <fwbase/shared_memory.h>

#include <sddl.h>

namespace {

// Grants everything to this process's user and nothing to anyone else.
UniqueLocal<PSECURITY_DESCRIPTOR> MakeUserOnlyDescriptor() {
  UniqueLocal<PSECURITY_DESCRIPTOR> descriptor;
  UniqueHandle token;
  struct {
    TOKEN_USER user;
    BYTE sid[SECURITY_MAX_SID_SIZE];
  } owner{};
  DWORD size = 0;
  UniqueLocal<LPWSTR> sid;
  if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put()) &&
      GetTokenInformation(token.Get(), TokenUser, &owner, sizeof owner, &size) &&
      ConvertSidToStringSidW(owner.user.User.Sid, sid.Put())) {
    const CZvStringW rules = Format(L"D:P(A;;GA;;;%s)", sid.Get());
    ConvertStringSecurityDescriptorToSecurityDescriptorW(rules.c_str(), SDDL_REVISION_1, descriptor.Put(), nullptr);
  }
  return descriptor;
}

}  // namespace

SharedMemory::SharedMemory(UniqueHandle mapping, size_t size) : m_mapping(std::move(mapping)), m_size(size) {
  if (m_mapping) m_view = UniqueView(MapViewOfFile(m_mapping.Get(), FILE_MAP_WRITE, 0, 0, size));
}

SharedMemory SharedMemory::Create(const CZvStringW& name, size_t size) {
  const auto descriptor = MakeUserOnlyDescriptor();
  if (!descriptor) return {};
  SECURITY_ATTRIBUTES security{.nLength = sizeof security, .lpSecurityDescriptor = descriptor.Get()};
  return {UniqueHandle(CreateFileMappingW(INVALID_HANDLE_VALUE, &security, PAGE_READWRITE, 0, size, name.c_str())),
          size};
}

SharedMemory SharedMemory::Open(const CZvStringW& name, size_t size) {
  return {UniqueHandle(OpenFileMappingW(FILE_MAP_WRITE, FALSE, name.c_str())), size};
}
