// Windows' own message box, for when there is no panel to show a text in. The result is the button, such as IDOK.
#pragma once

#include <fwutil/api.h>
#include <sharekit/string.h>

namespace Util::Misc {
FWUTIL_API int MessageBoxExByHwnd(HWND owner, std::wstring_view text, std::wstring_view title, UINT style);
}  // namespace Util::Misc
