// How the scan mode of the safety check is stored: as a 32-bit code at a fixed place among random bits, in hexadecimal.
// That only discourages editing by hand.
#pragma once

#include <sharekit/string.h>

// A mode above 3 is stored as mode 1.
CZvStringW EncodeScanOpt(DWORD mode);

// Mode 1 for a text that is damaged or holds no known code.
DWORD DecodeScanOpt(std::wstring_view text);
