// Where the module finds its texts and its files. The paths are aliases that the platform resolves.
#pragma once

#include <basekit/account.h>
#include <sharekit/string_bundle.h>

inline CZvStringW GetPlatformBundlePrefix() { return L"platform"; }

// The text belongs to the bundle.
inline LPCWSTR LoadPlatformString(std::wstring_view key) {
  return ZvStringBundle::LoadStringW(GetPlatformBundlePrefix().append(L":").append(key));
}

inline CZvStringW GetXtmlPath() { return GetPlatformBundlePrefix() + L"xtml:"; }
inline CZvStringW GetMiscPath() { return GetPlatformBundlePrefix() + L"misc:"; }
inline CZvStringW GetResPath() { return GetPlatformBundlePrefix() + L"res:"; }
inline CZvStringW GetSysResMiscPath() { return L"sysres:Misc\\"; }
inline CZvStringW GetGlobalSysMiscPath() { return L"GlobalSysMisc:"; }

inline CZvStringW GetDefaultHeadImage() { return Util::Misc::GetHeadFile100(0); }
