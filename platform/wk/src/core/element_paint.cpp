// Painting an element and its subtree.

#include "core/element.h"
#include "paint/transform.h"
#include "window/window.h"

namespace wk {

void Element::Invalidate() {
  if (!m_window) return;
  // Under a transform any pixel of the transformed element may change.
  const Element* changed = this;
  for (const Element* outer = Container(); outer; outer = outer->Container()) {
    if (outer->m_hidden && !outer->IsTopLevel()) return;
    if (outer->m_renderObject) changed = outer;
  }
  m_window->Invalidate(Inset(changed->WindowRect(), -kRingReach));
}

void Element::Paint(const Painter& painter) {
  const RECT visible = Intersection(painter.Clip(), LocalRect());
  if (IsRectEmpty(&visible) || !Shown()) return;

  // A top-level element fades with its window.
  const BYTE alpha = IsTopLevel() ? 255 : m_alpha;
  const Transform transform = TransformOf(m_renderObject);
  const bool transformed = transform != Transform{};
  if (alpha == 255 && !transformed && !m_look.clip) return PaintContent(painter);

  const std::shared_ptr<Layer> layer = m_keptLayer ? m_keptLayer : std::make_shared<Layer>();
  const Painter offScreen = layer->Begin(transformed ? LocalRect() : visible);
  PaintContent(offScreen);
  if (m_look.clip) offScreen.CutCorners(LocalRect(), m_look.radius);
  if (transformed) {
    DrawTransformed(painter, layer->Texture().get(), SizeOf(m_bounds), transform, alpha);
  } else {
    layer->BlendInto(painter, alpha);
  }
}

void Element::PaintContent(const Painter& painter) {
  BOOL paintedOutside = FALSE;
  if (m_outer || !m_sinks.empty()) {
    tagBaseArg message{.id = WkMessage::Paint, .canvas = painter.Canvas()};
    LRESULT result = 0;
    Deliver(Outer(), message, paintedOutside, result);
  }
  if (!paintedOutside) OnPaint(painter);

  const std::vector<Element*> children = ChildrenInPaintOrder();
  for (const Ref<Element>& child : std::vector<Ref<Element>>(children.begin(), children.end())) {
    child->Paint(painter.Within(child->m_bounds));
  }
  OnPaintOverChildren(painter);
  if (IsTopLevel() && IsOpen()) {
    // A window's edge runs around everything in it.
    if (!children.empty()) m_look.PaintBorder(painter, LocalRect(), CurrentState());
    m_window->GetKeyboard().PaintRing(painter, Inset(LocalRect(), m_look.borderWidth));
  }
}

void Element::OnPaint(const Painter& painter) {
  const State state = CurrentState();
  m_look.PaintBackground(painter, LocalRect(), state);
  m_look.PaintImage(painter, LocalRect(), state);
  m_look.PaintBorder(painter, BorderArea(), state);
}

}  // namespace wk
