// The bubbles of the login forms: what a field still needs, and what the user chose that could not be saved.
#pragma once

#include <sharekit/string.h>
#include <wk/frame.h>

void ShowAccountTip(IWkWin* accountBox, const CZvStringW& text);
void CloseAccountTip(IWkWin* accountBox);

// Points at the password edit inside `frame`.
void ShowPwdEmptyTip(IWkElement* frame, const CZvStringW& text);
void ClosePwdEmptyTip(IWkWin* edit);

// A note above the control, for a while, that something the user chose there could not be saved.
void ShowNotSavedTip(IWkWin* control, const CZvStringW& text);
void CloseNotSavedTip(IWkWin* control);

// Points at the control's lower left corner, moved by the offset.
void ShowFaceLoginTip(IWkWin* control, const CZvStringW& text, int dx, int dy);
void CloseFaceLoginTip(IWkWin* control);
