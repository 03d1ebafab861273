// The window of an account that is signed in. It stands in for the messaging client, and closing it ends the process.
#pragma once

#include <wk/frame.h>

namespace host {

// Empty when the skin lacks its layout.
CComPtr<IWkFrame> OpenSignedInWindow(const CZvStringW& account, const RECT& place);

}  // namespace host
