// Measuring and placing elements, and finding the one at a point.

#include <algorithm>
#include <ranges>

#include "core/element.h"
#include "window/window.h"

namespace wk {

RECT Element::WindowRect() const { return Container() ? m_bounds + CornerOf(m_parent->WindowRect()) : LocalRect(); }

RECT Element::ScreenRect() const {
  POINT origin{};
  if (const HWND window = WindowHandle()) ClientToScreen(window, &origin);
  return WindowRect() + origin;
}

void Element::MoveTo(POINT position) {
  m_placement.position = position;
  if (IsTopLevel() && m_window) return m_window->MoveTo(position);
  Relayout();
}

void Element::PlaceAt(const RECT& bounds) {
  const Ref<Element> keep(this);
  m_placement = {.position = CornerOf(bounds), .size = SizeOf(bounds)};
  if (IsTopLevel()) MoveTo(CornerOf(bounds));
  Relayout();
}

void Element::Relayout() {
  if (!IsOpen()) return;
  const std::shared_ptr<Window> window = m_window;
  window->Arrange();
  window->PresenceChanged();
}

SIZE Element::Extent(int width) {
  const int room = std::max(0, width - Horizontal(m_placement.margin));
  SIZE extent = m_placement.size;
  if (m_placement.anchor.x == Align::Stretch) extent.cx = room;
  if (extent.cx == 0) extent.cx = Measure(room).cx;
  if (extent.cy == 0) extent.cy = Measure(extent.cx).cy;
  return extent;
}

SIZE Element::Measure(int width) {
  if (m_stack == Stack::None) {
    SIZE picture{};
    if (m_look.image.normal) m_look.image.normal->GetSize(&picture);
    return picture;
  }
  const bool row = m_stack == Stack::Row;
  int along = -m_gap;
  int across = 0;
  for (Element* child : m_children) {
    if (child->m_hidden || child->IsTopLevel()) continue;
    const SIZE extent = child->Extent(width - Horizontal(m_look.padding));
    const int childWidth = extent.cx + Horizontal(child->m_placement.margin);
    const int childHeight = extent.cy + Vertical(child->m_placement.margin);
    along += m_gap + (row ? childWidth : childHeight);
    across = std::max(across, row ? childHeight : childWidth);
  }
  along = std::max(0, along);
  return {(row ? along : across) + Horizontal(m_look.padding), (row ? across : along) + Vertical(m_look.padding)};
}

void Element::Arrange(const RECT& bounds) {
  if (!EqualRect(&bounds, &m_bounds)) {
    const bool onlyWindowMoved = IsTopLevel() && Width(bounds) == Width(m_bounds) && Height(bounds) == Height(m_bounds);
    if (!onlyWindowMoved) Invalidate();
    m_bounds = bounds;
    if (!onlyWindowMoved) Invalidate();
  }
  ArrangeChildren();
}

void Element::ArrangeChildren() {
  const RECT whole = ChildArea();
  RECT rest = m_stack == Stack::None ? whole : Inset(whole, m_look.padding);
  for (Element* child : m_children) {
    if (child->IsTopLevel()) continue;
    Placement placement = child->m_placement;
    if (child->m_modal) placement.anchor = {Align::Stretch, Align::Stretch};
    const SIZE extent = child->Extent(Width(rest));

    RECT cell = rest;
    if (m_stack == Stack::Row && !child->m_hidden) {
      cell.right = cell.left + extent.cx + Horizontal(placement.margin);
      rest.left = cell.right + m_gap;
    } else if (m_stack == Stack::Column && !child->m_hidden) {
      cell.bottom = cell.top + extent.cy + Vertical(placement.margin);
      rest.top = cell.bottom + m_gap;
    }
    child->Arrange(Place(placement, cell, extent));
  }
}

Element* Element::HitTest(POINT point) {
  if (!Contains(LocalRect(), point) || !Shown()) return nullptr;
  if (!m_indivisible) {
    const std::vector<Element*> children = ChildrenInPaintOrder();
    for (Element* child : children | std::views::reverse) {
      if (Element* hit = child->HitTest(point - CornerOf(child->m_bounds))) return hit;
    }
  }
  const bool looksSolid = m_look.background.normal >> 24 != 0 || !m_sinks.empty();
  return m_solid.value_or(looksSolid || m_modal || m_focusable || IsTopLevel()) ? this : nullptr;
}

}  // namespace wk
