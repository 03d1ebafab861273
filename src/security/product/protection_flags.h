// The product's protection switches, from its stores.
#pragma once

#include <windows.h>

#include <optional>

// Empty when the switches cannot be read. A store that has never had them gets their defaults for the next time.
std::optional<DWORD> QueryProtectionFlags();
