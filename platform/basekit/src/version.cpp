#include <basekit/version.h>

namespace {
struct Info {
  BYTE major;
  BYTE minor;
  WORD build;
};
constexpr Info kVersion{.major = 2, .minor = 11, .build = 1400};
constexpr DWORD kDesktopClient = 1;
}  // namespace

BYTE Version::GetMajorVer() { return kVersion.major; }
BYTE Version::GetMinorVer() { return kVersion.minor; }
DWORD Version::GetClientType() { return kDesktopClient; }
DWORD Version::GetPubNo() { return kVersion.build; }
