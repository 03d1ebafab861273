#include "security/system/environment.h"

#include <com/class_factory.h>
#include <shlobj.h>

std::optional<OSVERSIONINFOA> GetOsVersion() {
  OSVERSIONINFOA version{.dwOSVersionInfoSize = sizeof version};
  return GetVersionExA(&version) ? std::optional(version) : std::nullopt;
}

bool IsWow64() {
  auto* const ask = FindExport<decltype(IsWow64Process)>(GetModuleHandleW(L"kernel32"), "IsWow64Process");
  BOOL answer = FALSE;
  return !ask || !ask(GetCurrentProcess(), &answer) || answer;
}

UniqueModule LoadSystemLibrary(std::wstring_view name) {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  const CZvStringW path = CZvStringW(folder).append(L"\\").append(name);
  return UniqueModule(LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

CZvStringW GetSpecialFolder(int folder, bool create) {
  wchar_t path[MAX_PATH];
  return SHGetSpecialFolderPathW(nullptr, path, folder, create) ? path : L"";
}

bool FileExistsA(const CZvStringA& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
