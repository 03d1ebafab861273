// A window's focus, its Tab order and its default and cancel keys.
#pragma once

#include "core/element.h"

namespace wk {

class Keyboard {
 public:
  explicit Keyboard(Window& window) : m_window(window) {}

  // An element stays the focus while it is hidden or disabled, but gets no keys then.
  Element* Focus() const { return m_focus; }
  // The element that gets the keys now, if any.
  Element* Holder() const { return m_holder; }
  // Also asks Windows for the keyboard, when the window is visible.
  void SetFocus(Element* element, FocusCause cause);
  // As Tab and Shift+Tab do.
  void MoveFocus(bool backwards);

  // The ring shows once the keyboard has been used to move about, and goes with the next click.
  void ShowRing(bool show);
  void PaintRing(const Painter& painter) const;

  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void UpdateHolder(FocusCause cause);
  void Forget(const Element& element);

 private:
  void OnKeyDown(UINT key);

  Window& m_window;
  Element* m_focus = nullptr;
  Element* m_holder = nullptr;
  bool m_ringShown = false;
};

inline bool IsKeyDown(int key) { return GetKeyState(key) < 0; }

}  // namespace wk
