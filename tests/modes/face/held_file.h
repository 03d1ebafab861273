// Holds a file of the profile open for reading only, so that no change to it can be saved.
#pragma once

#include <sharekit/handle.h>
#include <sharekit/system.h>

inline constexpr wchar_t kFaceConfigFile[] = L"Config\\SigndeckConfig.dat";

inline UniqueHandle KeepOpen(LPCWSTR file = kFaceConfigFile) {
  const CZvStringW path = Util::Sys::GetProfileDir() + L"\\" + file;
  return UniqueHandle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
}
