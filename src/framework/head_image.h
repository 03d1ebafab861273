// An account's head picture: where it comes from, and how it is painted.
#pragma once

#include <sharekit/data_bag.h>
#include <wk/frame.h>

// A picture with a shorter side is not stretched over its place but shown small, in the middle.
inline constexpr int kFullHeadSize = 80;
inline constexpr int kSmallHeadInset = 20;

// The default picture stands in for an empty path or a missing file.
CComPtr<IWkImage> CreateHeadImage(const CZvStringW& path);

bool IsSmallHeadImage(IWkImage* head);

// Answers the paint message of the control that shows the picture, which may be null. With `insetSmall`, a narrow
// picture is drawn 40 pixels wide.
void DrawHeadImage(IWkWin* control, IWkImage* head, PixCanvas* target, bool insetSmall = true);

// Insets a control whose own picture is a small one.
void SetImageMarginsBySize(IWkWin* control);
