#include <fwbase/bubble_tip.h>
#include <wk/bubble_tip.h>

namespace BubbleTipMgr {

void PopupBubbleTip(IWkElement* control, std::wstring_view name, std::wstring_view text, std::wstring_view anchor,
                    POINT point, DWORD milliseconds, int kind) {
  WkBubbleTip tip{.name = name, .text = text, .corner = anchor, .point = point};
  if (kind != 0) tip.style = L"BubbleNote";
  if (milliseconds != kUntilClosed) tip.lifetime = std::chrono::milliseconds(milliseconds);
  Util::Wk::ShowBubbleTip(control, tip);
}

void CloseBubbleTip(IWkElement* control, std::wstring_view name) { Util::Wk::CloseBubbleTip(control, name); }

}  // namespace BubbleTipMgr
