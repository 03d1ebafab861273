#include "modes/face/sso/locate_dll.h"

#include <sharekit/file.h>
#include <shlobj.h>

namespace {

constexpr DWORD kMinVersionBytes = 7;

std::optional<CZvStringW> ReadSharedVersion() {
  wchar_t version[MAX_PATH / sizeof(wchar_t)]{};
  DWORD size = sizeof version;
  const LSTATUS status = RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Ovantic\\ZvSSO", L"Version",
                                      RRF_RT_REG_SZ | RRF_NOEXPAND, nullptr, version, &size);
  if (status != ERROR_SUCCESS || size < kMinVersionBytes) return std::nullopt;
  return version;
}

// Zero for a file without version information.
std::pair<DWORD, DWORD> FileVersion(const CZvStringW& path) {
  std::vector<BYTE> resource(GetFileVersionInfoSizeW(path.c_str(), nullptr));
  void* found = nullptr;
  UINT size = 0;
  if (resource.empty() || !GetFileVersionInfoW(path.c_str(), 0, resource.size(), resource.data()) ||
      !VerQueryValueW(resource.data(), L"\\", &found, &size) || size < sizeof(VS_FIXEDFILEINFO)) {
    return {};
  }
  const auto* info = static_cast<const VS_FIXEDFILEINFO*>(found);
  return {info->dwFileVersionMS, info->dwFileVersionLS};
}

std::optional<CZvStringW> IfExists(const CZvStringW& path) {
  return FS::IsFileExist(path) ? std::optional(path) : std::nullopt;
}

}  // namespace

std::optional<CZvStringW> FindSharedSSODll(std::wstring_view commonFiles, LPCWSTR name) {
  if (commonFiles.empty()) return std::nullopt;
  if (commonFiles.ends_with(L'\\') || commonFiles.ends_with(L'/')) commonFiles.remove_suffix(1);

  const CZvStringW folder(commonFiles);
  if (const auto version = ReadSharedVersion()) {
    if (auto path = IfExists(Format(L"%s\\Ovantic\\ZvSSO\\%s\\Bin\\%s", folder, *version, name))) return path;
  }
  return IfExists(Format(L"%s\\Ovantic\\ZvSSO\\Bin\\%s", folder, name));
}

std::optional<CZvStringW> LocateSSODll(std::wstring_view commonFiles, std::wstring_view exeFolder, LPCWSTR name) {
  const auto shared = FindSharedSSODll(commonFiles, name);
  const auto local = IfExists(Format(L"%s\\ZvSSO\\Bin\\%s", CZvStringW(exeFolder), name));
  return local && (!shared || FileVersion(*local) > FileVersion(*shared)) ? local : shared;
}

CZvStringW GetCommonFilesFolder() {
  wchar_t folder[MAX_PATH]{};
  SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES_COMMON, nullptr, SHGFP_TYPE_CURRENT, folder);
  return folder;
}
