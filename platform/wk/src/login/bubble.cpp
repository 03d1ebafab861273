#include "login/bubble.h"

#include <sharekit/timer.h>
#include <wk/bubble_tip.h>

#include <algorithm>

#include "controls/text.h"

namespace wk {
namespace {

constexpr int kMaxWidth = 300;
constexpr int kArrowHeight = 6;
constexpr int kArrowInset = 16;  // of its tip, from the bubble's side
constexpr int kCornerDiameter = 9;

// A label in a window that is cut to the outline of a rounded box with an arrow.
class Bubble : public Label {
 public:
  bool Show(Element& control, const WkBubbleTip& tip, Anchor corner) {
    const bool below = corner.y != Align::End;
    (below ? m_look.padding.top : m_look.padding.bottom) += kArrowHeight;
    m_dismissable = true;
    SetName(std::wstring(tip.name).c_str());
    SetText(Trim(tip.text).c_str());

    const SIZE size = Measure(kMaxWidth);
    const RECT around = control.ScreenRect();
    const int y = !Contains(around, tip.point) ? tip.point.y : below ? around.bottom : around.top;
    const POINT origin{tip.point.x + Offset(corner.x, 0, size.cx), below ? y : y - size.cy};
    if (!OpenPopup(control, WindowKind::Tip, KeepOnScreen(MakeRect(origin, size)))) return false;

    HostWindow()->SetShape(Outline(size, kArrowInset + Offset(corner.x, size.cx, 2 * kArrowInset), below));
    if (tip.lifetime) m_lifetime.SetTimeout(*tip.lifetime, [this] { Ref(this)->Shut(); });
    return true;
  }

  bool OnMouseDown(POINT, bool) override { return true; }
  void OnMouseUp(POINT, bool) override { Shut(); }

 private:
  void OnClosing() override { m_lifetime.Stop(); }

  static UniqueGdiObject<HRGN> Outline(SIZE size, int arrowX, bool arrowOnTop) {
    const int top = arrowOnTop ? kArrowHeight : 0;
    const int bottom = top + size.cy - kArrowHeight;
    const int base = arrowOnTop ? top : bottom;
    const POINT corners[] = {
        {arrowX - kArrowHeight, base}, {arrowX, arrowOnTop ? 0 : size.cy}, {arrowX + kArrowHeight, base}};

    UniqueGdiObject<HRGN> outline(
        CreateRoundRectRgn(0, top, size.cx + 1, bottom + 1, kCornerDiameter, kCornerDiameter));
    const UniqueGdiObject<HRGN> arrow(CreatePolygonRgn(corners, std::size(corners), WINDING));
    CombineRgn(outline.Get(), outline.Get(), arrow.Get(), RGN_OR);
    return outline;
  }

  ScopedTimer m_lifetime;
};

Ref<Element> BubbleOf(const Element& control) {
  const auto found =
      std::ranges::find_if(control.Children(), [](Element* child) { return dynamic_cast<Bubble*>(child); });
  return found == control.Children().end() ? nullptr : *found;
}

}  // namespace

void CloseBubbles(Element& control) {
  if (const Ref<Element> bubble = BubbleOf(control)) bubble->Shut();
}

}  // namespace wk

HRESULT Util::Wk::ShowBubbleTip(IWkElement* control, const WkBubbleTip& tip) {
  wk::Element* target = wk::Element::From(control);
  const auto corner = wk::ParseAnchor(tip.corner);
  if (!target || !corner) return E_INVALIDARG;
  if (!target->Shown() || !IsWindowVisible(target->WindowHandle())) return E_FAIL;

  wk::CloseBubbles(*target);
  const auto bubble = wk::MakeElement<wk::Bubble>(tip.style);
  return bubble && bubble->Show(*target, tip, *corner) ? S_OK : E_FAIL;
}

HRESULT Util::Wk::CloseBubbleTip(IWkElement* control, std::wstring_view name) {
  const wk::Element* target = wk::Element::From(control);
  const wk::Ref<wk::Element> bubble = target ? wk::BubbleOf(*target) : nullptr;
  return bubble && bubble->Name() == name && bubble->Shut() ? S_OK : S_FALSE;
}
