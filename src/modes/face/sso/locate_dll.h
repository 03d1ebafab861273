// Finds a DLL of the single-sign-on platform. The maker's products share one copy, and the client brings its own.
#pragma once

#include <sharekit/string.h>

#include <optional>

// Under "Ovantic\ZvSSO" in the folder of common program files: the version that the registry names, else the plain one.
std::optional<CZvStringW> FindSharedSSODll(std::wstring_view commonFiles, LPCWSTR name);

// The shared copy, unless the client's own is newer or the only one.
std::optional<CZvStringW> LocateSSODll(std::wstring_view commonFiles, std::wstring_view exeFolder, LPCWSTR name);

CZvStringW GetCommonFilesFolder();
