// The borderless window of a top-level element. It paints the element's tree and routes input into it.
#pragma once

#include <sharekit/handle.h>

#include <memory>

#include "core/element.h"
#include "window/keyboard.h"
#include "window/pointer.h"

namespace wk {

// Shared by the elements in it, so that it outlasts the last of them to close.
class Window : public std::enable_shared_from_this<Window> {
 public:
  explicit Window(Element& root) : m_root(&root) {}

  // Closes the windows that are marked `dismiss`.
  static void DismissAll();

  // Closes those of them that this window owns, except the ones that were opened by `clicked` or what is around it.
  void DismissOwned(const Element* clicked = nullptr);

  // The window starts hidden.
  bool Create(HWND owner);
  void Destroy();

  // Both are null once it is destroyed.
  HWND Handle() const { return m_handle; }
  Element* Root() const { return m_root; }
  Keyboard& GetKeyboard() { return m_keyboard; }
  Pointer& GetPointer() { return m_pointer; }

  void Show(int command);
  void MoveTo(POINT screenPoint);
  // Cuts the window to a region, in place of the rounded corners of its root.
  void SetShape(UniqueGdiObject<HRGN> shape);
  bool TakesFocus() const { return m_root && m_root->m_windowKind != WindowKind::Tip; }
  bool IsDraggable() const { return m_root && m_root->m_windowKind == WindowKind::Main; }
  // Visible, not minimised, and not being turned by a render object.
  bool IsAtRest() const;
  // The topmost modal element that is shown, or else the root.
  Element* InputScope() const;

  void Invalidate(const RECT& rect);
  void Arrange();
  // Tells the focus, the pointer and the elements that what is shown has changed.
  void PresenceChanged();
  void Forget(const Element& element);

  bool FlipMode() const { return m_flipMode; }
  void SetFlipMode(bool on);
  bool Busy() const { return m_busy; }
  void SetBusy(bool busy) { m_busy = busy; }

 private:
  static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnPlaced(const WINDOWPOS& placed);
  void OnKeyboardLost(HWND successor);
  void Paint();
  UniqueGdiObject<HRGN> WantedShape() const;
  void UpdateShape();
  void UpdateOpacity();

  HWND m_handle = nullptr;
  Element* m_root;
  Keyboard m_keyboard{*this};
  Pointer m_pointer{*this};

  UniqueCanvas m_backBuffer;
  UniqueGdiObject<HRGN> m_customShape;
  UniqueGdiObject<HRGN> m_shape;
  BYTE m_opacity = 255;
  bool m_flipMode = false;
  bool m_busy = false;
  bool m_destroying = false;
  bool m_announcingPresence = false;
  bool m_presenceStale = false;
};

// Moves a rectangle of the screen as little as it takes to lie in the work area of its monitor.
RECT KeepOnScreen(const RECT& rect);

}  // namespace wk
