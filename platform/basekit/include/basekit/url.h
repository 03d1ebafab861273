// Addresses that the client opens for the user.
#pragma once

#include <basekit/api.h>
#include <sharekit/fmt_string.h>

#include <functional>

namespace Util::URL {

// The properties that tell a page which client asks: CLIENTVER, LANG, and UIN (0 before a login).
BASEKIT_API CFmtString GetSignFmt();

// Opens an http or https address in the default browser and refuses anything else. Level and source go to the log.
BASEKIT_API bool OpenUrlInIM(std::wstring_view address, int level = 0, std::wstring_view source = {});

// Takes the browser's place; an empty one gives it back.
using Opener = std::function<bool(const CZvStringW& address)>;
BASEKIT_API void SetOpener(Opener opener);

}  // namespace Util::URL
