// What a password control says to the window of another process that holds its edit, and what it hears back. The
// requests are sent straight to that window.
#pragma once

#include <windows.h>

enum class WkPwdRequest : UINT {
  HasPassword = 2235,  // answers 1 when something has been typed
  SetEnabled = 2237,   // wParam: whether the edit takes keys
  SetMask = 2239,      // wParam: the number of dots for a remembered password; 0 empties the edit
  Activate = 2240,
  SetFocus = 2241,
  SetHidden = 2242,  // wParam: whether to hide the window
  Prompt = 2243,     // asks the user for the password
  QueryDots = 2244,  // answers the number of dots that the edit shows
};

// These come to the password control's own window: after every change that the user makes to the edit, and when the
// user leaves it with the Tab key.
inline constexpr UINT kWkPwdEditedMessage = 2324;
inline constexpr UINT kWkPwdTabMessage = 2325;
