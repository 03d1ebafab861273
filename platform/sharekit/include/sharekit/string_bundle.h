// The texts that users read. The key "platform:Name" is the line "Name = text" in one of the UTF-8 files of the folder
// "skin\strings\platform". In a text, \n is a line break; quotes around it keep its outer blanks; # starts a comment
// line.
#pragma once

#include <sharekit/string.h>

namespace ZvStringBundle {

// The text stays valid for the life of the process. An unknown key gives the empty text and a line in the log.
SHAREKIT_API LPCWSTR LoadStringW(std::wstring_view key);

// For a text that the host only knows at run time, such as the address of one of its servers.
SHAREKIT_API void SetString(std::wstring_view key, std::wstring_view text);

}  // namespace ZvStringBundle

namespace NLS {
// The language of the bundle.
SHAREKIT_API LCID GetLCID();
}  // namespace NLS
