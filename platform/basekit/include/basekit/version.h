// The version of the client.
#pragma once

#include <windows.h>

#include <basekit/api.h>

namespace Version {

BASEKIT_API BYTE GetMajorVer();
BASEKIT_API BYTE GetMinorVer();

// How the maker's servers know this kind of client, and this release of it.
BASEKIT_API DWORD GetClientType();
BASEKIT_API DWORD GetPubNo();

}  // namespace Version
