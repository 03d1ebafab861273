// A short text in a bubble that points at a control. It goes with a click, when its window moves or is left, and with
// the control.
#pragma once

#include <wk/wk.h>

#include <chrono>
#include <optional>
#include <string_view>

struct WkBubbleTip {
  std::wstring_view name;
  std::wstring_view text;
  // The bubble's corner that points: with "TOPLEFT" it hangs below the point and reaches to the right.
  std::wstring_view corner = L"TOPLEFT";
  // On the screen. The bubble keeps clear of the control when the point lies inside it.
  POINT point{};
  std::wstring_view style = L"BubblePrompt";
  std::optional<std::chrono::milliseconds> lifetime;
};

namespace Util::Wk {

// Replaces the control's earlier bubble. E_FAIL when the control cannot be seen.
WK_API HRESULT ShowBubbleTip(IWkElement* control, const WkBubbleTip& tip);
// S_FALSE when the control has no bubble of that name.
WK_API HRESULT CloseBubbleTip(IWkElement* control, std::wstring_view name);

}  // namespace Util::Wk
