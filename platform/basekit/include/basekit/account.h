// What an account looks like: a number from 10000 up, or an e-mail address.
#pragma once

#include <basekit/api.h>
#include <sharekit/string.h>

// The values that a 16-bit online status may take.
enum class OnlineStatus : WORD { Online = 10, Away = 30, Invisible = 40, Busy = 50, DoNotDisturb = 70 };

namespace Util::Misc {

// Decimal digits without a leading zero, that make a 32-bit number of at least 10000.
BASEKIT_API bool CheckUinValid(std::wstring_view account);
BASEKIT_API bool IsEmailAccount(std::wstring_view account);
// Either of the two, and shorter than 128 characters.
BASEKIT_API bool IsValidAccount(std::wstring_view account);

BASEKIT_API bool IsStatusLegal(WORD status);

// The real path of one of the skin's 100-pixel head pictures. Number 0 is the default, and stands in for a missing one.
BASEKIT_API CZvStringW GetHeadFile100(DWORD picture);

}  // namespace Util::Misc
