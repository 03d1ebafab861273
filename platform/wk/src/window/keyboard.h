// A window's focus, its Tab order and its default and cancel keys.
#pragma once

#include "core/element.h"

namespace wk {

// How far outside an element its focus ring reaches.
inline constexpr int kRingReach = 3;

class Keyboard {
 public:
  // Makes a window handle the keys in its queue before it answers.
  static constexpr UINT kTakeWaitingKeys = WM_APP + 0x100;

  explicit Keyboard(Window& window) : m_window(window) {}

  // An element stays the focus while it is hidden or disabled, but gets no keys then.
  Element* Focus() const { return m_history.empty() ? nullptr : m_history.back(); }
  // The element that gets the keys now, if any.
  Element* Holder() const { return m_holder; }
  // Also asks Windows for the keyboard, when the window is visible.
  void SetFocus(Element* element, FocusCause cause);
  // As Tab and Shift+Tab do.
  void MoveFocus(bool backwards);

  // The ring shows once the keyboard has been used to move about, and goes with the next click.
  void ShowRing(bool show);
  bool RingShown() const { return m_ringShown; }
  // `painter` covers the whole window, and the ring stays within `inside`.
  void PaintRing(const Painter& painter, const RECT& inside) const;

  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void UpdateHolder(FocusCause cause);
  void Forget(const Element& element);

 private:
  void OnKeyDown(UINT key);
  void OnUnusedKey(UINT key);

  Window& m_window;
  // Those that have had the focus, the present one last, so that it goes back when a dialog closes.
  std::vector<Element*> m_history;
  Element* m_holder = nullptr;
  bool m_windowHasKeyboard = false;
  FocusCause m_activationCause = FocusCause::Window;
  bool m_ringShown = false;
};

inline bool IsKeyDown(int key) { return GetKeyState(key) < 0; }

}  // namespace wk
