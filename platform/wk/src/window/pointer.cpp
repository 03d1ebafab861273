#include "window/pointer.h"

#include <windowsx.h>

#include "controls/text.h"
#include "window/window.h"

namespace wk {
namespace {

constexpr auto kTooltipDelay = 600ms;
constexpr auto kTooltipLife = 6s;
constexpr int kTooltipWidth = 280;
constexpr POINT kTooltipOffset{0, 22};

POINT PointOf(LPARAM position) { return {GET_X_LPARAM(position), GET_Y_LPARAM(position)}; }

POINT RelativeTo(const Element& element, POINT windowPoint) { return windowPoint - CornerOf(element.WindowRect()); }

// True when the element is still there and nobody handled the message.
bool Offer(Element& element, WkMessage id, POINT windowPoint) {
  const tagBaseArg message{.id = id, .point = RelativeTo(element, windowPoint), .shift = IsKeyDown(VK_SHIFT)};
  return !element.Send(message) && element.IsOpen();
}

}  // namespace

std::optional<LRESULT> Pointer::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE: OnMove(PointOf(lParam)); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: OnDown(PointOf(lParam), message == WM_LBUTTONDBLCLK); return 0;
    case WM_LBUTTONUP: OnUp(PointOf(lParam)); return 0;
    case WM_MOUSEWHEEL: OnWheel(PointOf(lParam), GET_WHEEL_DELTA_WPARAM(wParam)); return 0;
    case WM_CONTEXTMENU: OnContextMenu(lParam); return 0;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lParam) != m_window.Handle()) EndPress();
      return 0;
    case WM_MOUSELEAVE:
      m_awaitingLeave = false;
      if (!m_pressed) SetHovered(nullptr);
      return 0;
    case WM_SETCURSOR: {
      POINT point{};
      GetCursorPos(&point);
      ScreenToClient(m_window.Handle(), &point);
      UpdateCursor(point);
      return TRUE;
    }
    default: return std::nullopt;
  }
}

Element* Pointer::ElementAt(POINT point) const {
  Element* hit = m_window.Root() ? m_window.Root()->HitTest(point) : nullptr;
  return hit && hit->Enabled() ? hit : nullptr;
}

void Pointer::OnMove(POINT point) {
  if (m_drag) DragTo(point);
  if (m_drag && m_drag->moving) return;

  if (!std::exchange(m_awaitingLeave, true)) {
    TRACKMOUSEEVENT leave{.cbSize = sizeof(TRACKMOUSEEVENT), .dwFlags = TME_LEAVE, .hwndTrack = m_window.Handle()};
    TrackMouseEvent(&leave);
  }
  m_lastPoint = point;
  Element* hit = ElementAt(point);
  SetHovered(m_pressed && hit != m_pressed ? nullptr : hit);
  const Ref<Element> target = m_pressed ? m_pressed : m_hovered;
  if (target && Offer(*target, WkMessage::MouseMove, point)) target->OnMouseMove(RelativeTo(*target, point));
}

void Pointer::OnDown(POINT point, bool doubleClick) {
  m_lastPoint = point;
  const Ref<Element> target = ElementAt(point);
  SetHovered(target);
  HideTooltip();
  m_window.DismissOwned(target);
  m_window.GetKeyboard().ShowRing(false);
  if (!target || !Offer(*target, WkMessage::MouseDown, point)) return;

  m_pressed = target;
  SetCapture(m_window.Handle());
  if (target->Focusable() && target->Reachable()) target->Focus(FocusCause::Pointer);
  if (!target->IsOpen()) return;
  if (target->OnMouseDown(RelativeTo(*target, point), doubleClick)) {
    target->Invalidate();
  } else if (m_pressed && m_window.IsDraggable()) {
    m_drag = Drag{.grip = point};
  }
}

void Pointer::OnUp(POINT point) {
  const Ref<Element> target = m_pressed;
  const bool dragged = m_drag && m_drag->moving;
  EndPress();
  if (!target || dragged) return;

  const bool inside = ElementAt(point) == target;
  if (!Offer(*target, WkMessage::MouseUp, point)) return;
  target->OnMouseUp(RelativeTo(*target, point), inside);
  if (inside) Offer(*target, WkMessage::Click, point);
}

void Pointer::EndPress() {
  Element* pressed = std::exchange(m_pressed, nullptr);
  if (!pressed) return;
  if (!std::exchange(m_drag, std::nullopt)) pressed->Invalidate();
  if (GetCapture() == m_window.Handle()) ReleaseCapture();
}

void Pointer::DragTo(POINT point) {
  const POINT distance = point - m_drag->grip;
  m_drag->moving |=
      std::abs(distance.x) > GetSystemMetrics(SM_CXDRAG) || std::abs(distance.y) > GetSystemMetrics(SM_CYDRAG);
  if (m_drag->moving) m_window.MoveTo(CornerOf(m_window.Root()->ScreenRect()) + distance);
}

void Pointer::OnWheel(POINT screenPoint, int delta) {
  const auto offer = [delta](Ref<Element> element) {
    while (element && !element->OnMouseWheel(delta)) element = element->Container();
    return element != nullptr;
  };
  ScreenToClient(m_window.Handle(), &screenPoint);
  if (!offer(ElementAt(screenPoint))) offer(m_window.GetKeyboard().Holder());
}

void Pointer::OnContextMenu(LPARAM position) {
  const bool byKeyboard = position == -1;
  POINT point = PointOf(position);
  ScreenToClient(m_window.Handle(), &point);
  const Ref<Element> target = byKeyboard ? m_window.GetKeyboard().Holder() : ElementAt(point);
  if (!target) return;
  const RECT rect = target->ScreenRect();
  target->OnContextMenu(byKeyboard ? POINT{rect.left, rect.bottom} : PointOf(position));
}

void Pointer::SetHovered(Element* element) {
  if (element == m_hovered) return;
  const Ref<Element> entered = element;
  const Ref<Element> left = std::exchange(m_hovered, element);
  HideTooltip();

  if (left) {
    left->OnHoverChanged(false);
    left->Send({.id = WkMessage::MouseLeave});
  }
  if (!entered || entered != m_hovered) return;
  if (!entered->Tooltip().empty()) m_tooltipTimer.SetTimeout(kTooltipDelay, [this] { ShowTooltip(); });
  entered->OnHoverChanged(true);
  entered->Send({.id = WkMessage::MouseEnter});
}

void Pointer::Revalidate() {
  if (m_pressed && !(m_pressed->Shown() && m_pressed->Enabled())) EndPress();
  if (m_hovered && !m_pressed) SetHovered(ElementAt(m_lastPoint));
}

void Pointer::Forget(const Element& element) {
  if (m_hovered == &element) {
    m_hovered = nullptr;
    HideTooltip();
  }
  if (m_pressed == &element) EndPress();
}

void Pointer::UpdateCursor(POINT point) const {
  const Element* element = ElementAt(point);
  const HCURSOR own = element ? element->CursorAt(RelativeTo(*element, point)) : nullptr;
  SetCursor(own ? own : LoadCursorW(nullptr, m_window.Busy() ? IDC_APPSTARTING : IDC_ARROW));
}

void Pointer::ShowTooltip() {
  if (!m_hovered || m_hovered->Tooltip().empty()) return;
  const Ref<Label> tip = MakeElement<Label>(L"Tooltip");
  tip->SetText(m_hovered->Tooltip().c_str());
  POINT pointer{};
  GetCursorPos(&pointer);
  m_tooltip = static_cast<Element*>(tip);
  m_tooltipTimer.SetTimeout(kTooltipLife, [this] { HideTooltip(); });
  tip->OpenPopup(*m_window.Root(), WindowKind::Tip,
                 KeepOnScreen(MakeRect(pointer + kTooltipOffset, tip->Extent(kTooltipWidth))));
}

void Pointer::HideTooltip() {
  m_tooltipTimer.Stop();
  if (const Ref<Element> tip = std::exchange(m_tooltip, {})) tip->Shut();
}

}  // namespace wk
