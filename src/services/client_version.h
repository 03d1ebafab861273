// The client's version as servers and logo lists compare it.
#pragma once

#include <basekit/version.h>

inline WORD GetClientVersionNumber() {
  return static_cast<WORD>(Version::GetMajorVer() * 100 + Version::GetMinorVer());
}
