// Named tips in bubbles that point at a control.
#pragma once

#include <fwbase/api.h>
#include <windows.h>

#include <string_view>

struct IWkElement;

namespace BubbleTipMgr {

inline constexpr DWORD kUntilClosed = 0xFFFFFFFF;

// `anchor` is the bubble's corner that points, such as "TOPLEFT", and `point` is on the screen. A `kind` of 0 asks the
// user for something; any other is a note.
FWBASE_API void PopupBubbleTip(IWkElement* control, std::wstring_view name, std::wstring_view text,
                               std::wstring_view anchor, POINT point, DWORD milliseconds, int kind);
FWBASE_API void CloseBubbleTip(IWkElement* control, std::wstring_view name);

}  // namespace BubbleTipMgr
