// Getting the client ready while the user is still typing.
#pragma once

#include <fwutil/api.h>
#include <sharekit/string.h>

namespace Util::Misc {

// Loads what the windows behind the login need. Later calls do nothing.
FWUTIL_API void InitAppFrameworkOnce();

// While enabled, an idle moment is used for InitAppFrameworkOnce and LoadRDOCache.
FWUTIL_API void SetEnablePreload(bool enable);

// Whether the font for Chinese text is installed.
FWUTIL_API bool IsEnableYaHei();

}  // namespace Util::Misc

namespace Util::FS {
// Reads a folder's files, so that the system has them in its cache.
FWUTIL_API void LoadRDOCache(std::wstring_view folder);
}  // namespace Util::FS
