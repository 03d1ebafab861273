// The pointer in a window: hover, presses, cursors, tooltips and dragging the window.
#pragma once

#include <sharekit/timer.h>

#include "core/element.h"

namespace wk {

class Pointer {
 public:
  explicit Pointer(Window& window) : m_window(window) {}

  Element* Hovered() const { return m_hovered; }
  Element* Pressed() const { return m_pressed; }

  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Ends the press of an element that is gone or disabled, and moves the hover to what now lies under the pointer.
  void Revalidate();
  void Forget(const Element& element);
  void HideTooltip();

 private:
  struct Drag {
    POINT grip;  // in the window
    bool moving = false;
  };

  Element* ElementAt(POINT point) const;
  void OnMove(POINT point);
  void OnDown(POINT point, bool doubleClick);
  void OnUp(POINT point);
  void OnWheel(POINT screenPoint, int delta);
  void OnContextMenu(LPARAM position);
  void DragTo(POINT point);
  void EndPress();
  void SetHovered(Element* element);
  void UpdateCursor(POINT point) const;
  void ShowTooltip();

  Window& m_window;
  Element* m_hovered = nullptr;
  Element* m_pressed = nullptr;
  bool m_awaitingLeave = false;
  POINT m_lastPoint{};
  std::optional<Drag> m_drag;
  ScopedTimer m_tooltipTimer;
  Ref<Element> m_tooltip;
};

}  // namespace wk
