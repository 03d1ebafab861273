#include <basekit/version.h>

namespace {
constexpr Version::Info kVersion{.major = 2, .minor = 11, .build = 1400};
constexpr DWORD kDesktopClient = 1;
}  // namespace

Version::Info Version::GetVersionExW() { return kVersion; }
BYTE Version::GetMajorVer() { return kVersion.major; }
BYTE Version::GetMinorVer() { return kVersion.minor; }
DWORD Version::GetClientType() { return kDesktopClient; }
DWORD Version::GetPubNo() { return kVersion.build; }
