// Reads the face server's replies, which are small JSON objects.
#pragma once

#include <sharekit/string.h>

inline constexpr int kNoJsonInt = -255;

// In both, the text ends at its first NUL.
int GetJsonInt(std::string_view text, const char* key);
// Of an array, the first element. Empty when that is no string.
CZvStringW GetJsonString(std::string_view text, const char* key);
