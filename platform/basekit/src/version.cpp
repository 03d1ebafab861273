#include <basekit/version.h>

namespace {
constexpr Version::Info kVersion{.major = 2, .minor = 11, .build = 1400};
}

Version::Info Version::GetVersionExW() { return kVersion; }
BYTE Version::GetMajorVer() { return kVersion.major; }
BYTE Version::GetMinorVer() { return kVersion.minor; }
