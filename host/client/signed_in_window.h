// The window of an account that is signed in. It stands in for the messaging client, and closing it ends the process.
#pragma once

#include <wk/frame.h>

#include <functional>

namespace host {

// Empty when the skin lacks its layout. Its button "Sign out" calls `signOut`, which is to close the window.
CComPtr<IWkFrame> OpenSignedInWindow(const CZvStringW& account, const RECT& place, std::function<void()> signOut);

// Tells the user in a tip that the sign-in and what they chose for it will not be there at the next start.
void ShowChoicesNotSaved(IWkFrame* window);

}  // namespace host
