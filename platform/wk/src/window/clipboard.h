// Text on the clipboard.
#pragma once

#include <sharekit/secret.h>

#include <string_view>

namespace wk::clipboard {

bool HasText();
// It may be a password, so it is wiped after use.
SecretVector<wchar_t> Read(HWND window);
bool Write(HWND window, std::wstring_view text);

}  // namespace wk::clipboard
