// The bubbles that tell the user what a field of a login form still needs.
#pragma once

#include <sharekit/string.h>
#include <wk/frame.h>

void ShowAccountTip(IWkWin* accountBox, const CZvStringW& text);
void CloseAccountTip(IWkWin* accountBox);

// Points at the password edit inside `frame`.
void ShowPwdEmptyTip(IWkElement* frame, const CZvStringW& text);
void ClosePwdEmptyTip(IWkWin* edit);

// Points at the control's lower left corner, moved by the offset.
void ShowFaceLoginTip(IWkWin* control, const CZvStringW& text, int dx, int dy);
void CloseFaceLoginTip(IWkWin* control);
