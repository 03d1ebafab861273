// Opening a page that wants to know which client and which account it is opened from.
#pragma once

#include <basekit/url.h>

// The address may hold the platform's signing placeholders and $UIN$.
inline void OpenSignedUrl(std::wstring_view address, DWORD uin) {
  Util::URL::OpenUrlInIM(Util::URL::GetSignFmt().PropertyDWord(L"UIN", uin).DoFormat(address));
}
