// Slides and fades. Each returns when its window has arrived; meanwhile the window is painted, but no message is
// served. A null window is left alone.
#pragma once

#include <wk/frame.h>

void AnimateWindowMove(IWkWin* window, POINT from, POINT to);

// The pace suits the horizontal distance.
void AnimateWindowMoveFade(IWkWin* window, POINT from, POINT to, BYTE fromAlpha, BYTE toAlpha);
// A quick slide with a slower fade.
void AnimateWindowMoveFade2(IWkWin* window, POINT from, POINT to, BYTE fromAlpha, BYTE toAlpha);

// Shows a top-level window by letting it drop into its place.
void ShowWindowDropIn(IWkWin* window);
