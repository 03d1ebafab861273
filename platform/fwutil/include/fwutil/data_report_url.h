// Where usage reports that travel over HTTP are sent.
#pragma once

#include <fwutil/api.h>
#include <sharekit/string.h>

namespace Util::Misc {

// Empty until the host has named a server.
FWUTIL_API CZvStringW GetHttpDataReportURL();
FWUTIL_API void SetHttpDataReportURL(std::wstring_view url);

}  // namespace Util::Misc
