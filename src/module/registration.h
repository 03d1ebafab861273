// The module in the registry. No host needs it there: they load the DLL by its path.
#pragma once

#include <sharekit/string.h>

#include "module/object_map.h"

// Without the version; short enough that, with it, COM's limit of 39 characters holds.
CZvStringW GetVersionIndependentProgId(std::wstring_view className);

// Writes or removes the keys of one class.
HRESULT UpdateRegistry(const ObjectMapEntry& entry, bool doRegister);

// Registration begins with the application id's script, and the module ships without one: it fails before it has
// written anything.
HRESULT RegisterServer();
HRESULT UnregisterServer();
