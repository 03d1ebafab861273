/*
 * Scrolls by giving the children an area that starts at -m_offset and is taller than the view by
 * m_overflow. ChildArea works out the overflow during layout and pulls the offset back into range;
 * the thumb, the pointer, the wheel and the keys all rely on those two values. Input of each kind
 * ends in ScrollTo, which clamps the offset and refreshes only when it changes.
 */
#include "controls/scroll_view.h"

#include <algorithm>

#include "layout/theme.h"

namespace wk {
namespace {

constexpr int kBarWidth = 10;
constexpr int kThumbWidth = 6;
constexpr int kShortestThumb = 16;
constexpr int kLineStep = 16;
constexpr int kWheelStep = 2 * kLineStep;

}  // namespace

void ScrollElement::ScrollTo(int offset) {
  offset = std::clamp(offset, 0, m_overflow);
  if (std::exchange(m_offset, offset) != offset) Refresh();
}

int ScrollElement::ContentHeight(int width) {
  // A stack knows its height; otherwise it is as far down as the lowest child reaches.
  int height = Element::Measure(width).cy;
  for (Element* child : ChildrenInPaintOrder()) {
    const Placement& placement = child->GetPlacement();
    if (child->Hidden() || placement.anchor.y != Align::Start) continue;
    height = std::max<int>(height, placement.position.y + child->Extent(width).cy + Vertical(placement.margin));
  }
  return height;
}

RECT ScrollElement::ChildArea() {
  auto [width, height] = SizeOf(Bounds());
  // The bar takes its width only when needed. The content is then measured again, because narrower
  // text may wrap into more lines.
  if (ContentHeight(width) > height) width -= kBarWidth;
  const int overflow = std::max<int>(0, ContentHeight(width) - height);
  if (std::exchange(m_overflow, overflow) != overflow) Invalidate();
  m_offset = std::min(m_offset, m_overflow);
  m_focusable = m_overflow > 0;
  return MakeRect({0, -m_offset}, {width, height + m_overflow});
}

RECT ScrollElement::Thumb() const {
  if (m_overflow == 0) return {};
  const auto [width, height] = SizeOf(Bounds());
  // In a view 100 high with an overflow of 300, the thumb is 100 * 100 / 400 = 25 long. At offset
  // 150 its top is 150 * 75 / 300, rounded to 38.
  const int length = std::max(kShortestThumb, MulDiv(height, height, height + m_overflow));
  return MakeRect({width - kThumbWidth - 1, MulDiv(m_offset, height - length, m_overflow)}, {kThumbWidth, length});
}

void ScrollElement::OnPaintOverChildren(const Painter& painter) {
  painter.FillRounded(Thumb(), kThumbWidth, theme::Color(Hovered() || Pressed() ? L"faint" : L"line"));
}

bool ScrollElement::OnMouseDown(POINT point, bool) {
  m_thumbGrip.reset();
  if (m_overflow == 0 || point.x < Width(Bounds()) - kBarWidth) return false;
  const RECT thumb = Thumb();
  // A press on the thumb keeps the point where it was gripped; a press elsewhere on the bar
  // centres the thumb under the pointer.
  m_thumbGrip = point.y >= thumb.top && point.y < thumb.bottom ? point.y - thumb.top : Height(thumb) / 2;
  OnMouseMove(point);
  return true;
}

void ScrollElement::OnMouseMove(POINT point) {
  const int travel = Height(Bounds()) - Height(Thumb());
  if (Pressed() && m_thumbGrip && travel > 0) ScrollTo(MulDiv(point.y - *m_thumbGrip, m_overflow, travel));
}

bool ScrollElement::OnMouseWheel(int delta) {
  ScrollTo(m_offset - delta * kWheelStep / WHEEL_DELTA);
  return m_overflow > 0;
}

bool ScrollElement::OnKeyDown(UINT key) {
  if (m_overflow == 0) return false;
  switch (key) {
    case VK_UP: ScrollTo(m_offset - kLineStep); return true;
    case VK_DOWN: ScrollTo(m_offset + kLineStep); return true;
    case VK_PRIOR: ScrollTo(m_offset - Height(Bounds())); return true;
    case VK_NEXT: ScrollTo(m_offset + Height(Bounds())); return true;
    default: return false;
  }
}

}  // namespace wk
