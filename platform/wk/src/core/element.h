// The behaviour that every element has: a place in the tree, a rectangle, a look, listeners, and hooks for controls.
// Its COM face is Control (control.h).
#pragma once

#include <com/object.h>
#include <wk/frame.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layout/placement.h"
#include "paint/look.h"

namespace wk {

class Animation;
class Window;

enum class WindowKind { None, Main, Popup, Tip };

enum class FocusCause {
  Code,
  Pointer,
  Keyboard,
  Window,  // the element stays the window's focus, but the window got or lost the keyboard
};

// Keeps an element alive together with the object that wraps it. Anything that calls out needs one.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* element) : m_element(element), m_outer(element ? element->Outer() : nullptr) {}

  T* operator->() const { return m_element; }
  operator T*() const { return m_element; }

 private:
  T* m_element = nullptr;
  CComPtr<IWkFrame> m_outer;
};

class Element : public CComObjectRoot<>,
                public IWkFrameAux,
                public IWkFrameNotify,
                public IWkMsgHandler,
                public IWkEventSource {
 public:
  virtual ~Element() = default;

  // The element behind one of the layer's objects or a wrapper of one; null for anything else.
  static Element* From(IUnknown* object);
  // What stands for the element outside the layer: its wrapper, or else its own COM face.
  IWkFrame* Outer() { return m_outer ? m_outer : Face(); }

  // Attributes, as in docs/skin.md. False for an unknown name or a bad value. Call Refresh after changing those of
  // an open element.
  virtual bool SetAttribute(std::wstring_view name, std::wstring_view value);
  bool ApplyStyle(std::wstring_view style);
  void Refresh();

  // The tree. An open element is held by the layer.
  bool Open(Element* parent);
  // Opens the element in a window of its own over `owner`'s, at a rectangle of the screen.
  bool OpenPopup(Element& owner, WindowKind kind, const RECT& screenRect);
  // The two halves of Open, for adding children in between.
  bool Attach(Element* parent);
  void FinishOpening();
  bool Shut() { return Shut(/*tellOuter=*/true); }
  void ShutChildren();
  bool IsOpen() const { return m_life == Life::Opening || m_life == Life::Open; }
  const std::wstring& Name() const { return m_name; }
  Element* Parent() const { return m_parent; }
  const std::vector<Element*>& Children() const { return m_children; }
  // The children that share its window, bottom first.
  std::vector<Element*> ChildrenInPaintOrder() const;
  // It and everything under it in the same window, in that order.
  std::vector<Element*> Subtree();
  Element* Find(std::wstring_view name) const;
  bool IsInside(const Element& ancestor) const;
  // Null unless it is open.
  Window* HostWindow() const { return m_window.get(); }
  HWND WindowHandle() const;
  bool IsTopLevel() const { return m_windowKind != WindowKind::None; }
  // The parent, unless that is in another window.
  Element* Container() const { return IsTopLevel() ? nullptr : m_parent; }

  // Geometry.
  const Placement& GetPlacement() const { return m_placement; }
  const RECT& Bounds() const { return m_bounds; }
  RECT LocalRect() const { return MakeRect({}, SizeOf(m_bounds)); }
  RECT WindowRect() const;
  RECT ScreenRect() const;
  void MoveTo(POINT position);
  void PlaceAt(const RECT& bounds);
  // The size that it takes when its parent offers this width.
  SIZE Extent(int width);

  // State.
  bool Hidden() const { return m_hidden; }
  void Hide(bool hidden);
  // Neither it nor anything around it is hidden or fully transparent. Its window may still be off the screen.
  bool Shown() const;
  // Counts the ancestors too.
  bool Enabled() const;
  void Enable(bool enable);
  bool Modal() const { return m_modal; }
  // Shown, enabled and not under a modal element.
  bool Reachable() const;
  bool Focusable() const { return m_focusable; }
  int TabOrder() const { return m_tabOrder; }
  void Focus(FocusCause cause = FocusCause::Code);
  // It is the window's focus, and the window has the keyboard.
  bool Focused() const;
  bool Hovered() const;
  bool Pressed() const;
  BYTE Alpha() const { return m_alpha; }
  void Fade(BYTE alpha);
  // What a tip under the pointer says; nothing when it is empty.
  virtual std::wstring Tooltip() const { return m_tooltip; }
  const Look& GetLook() const { return m_look; }

  // Painting.
  void Invalidate();
  // `painter` has its origin at the element's corner.
  void Paint(const Painter& painter);
  // The topmost element of the subtree that takes the pointer at a point of this one.
  Element* HitTest(POINT point);

  // Events and messages. Listeners may close anything, this element too.
  void Raise(UINT eventId, const DataBag& bag = DataBag::Create());
  // Lets the message climb; true when it was handled.
  bool Send(tagBaseArg message, LRESULT* result = nullptr);
  // One stop of that climb.
  void Deliver(IWkElement* sender, tagBaseArg& message, BOOL& handled, LRESULT& result);

  // Hooks. Points are relative to the element.
  virtual State CurrentState() const;
  virtual HCURSOR CursorAt(POINT point) const;
  // True makes the element a control for this press: it gets the moves until the button goes up, and the window is
  // not dragged. A focusable element already has the focus.
  virtual bool OnMouseDown(POINT, bool /*doubleClick*/) { return false; }
  virtual void OnMouseMove(POINT) {}
  virtual void OnMouseUp(POINT, bool /*inside*/) {}
  // Repaints when the look has a hover state.
  virtual void OnHoverChanged(bool hovered);
  virtual void OnContextMenu(POINT /*screenPoint*/) {}
  // These two climb until one answers true. Tab, Enter and Escape have their usual effect only when none does.
  virtual bool OnMouseWheel(int /*delta*/) { return false; }
  virtual bool OnKeyDown(UINT /*key*/) { return false; }
  virtual void OnChar(wchar_t) {}
  virtual void OnFocusChanged(bool /*focused*/, FocusCause) { Invalidate(); }
  virtual bool IsTabStop() const { return m_focusable; }
  // Whether the window draws the focus ring around it. Edits show their focus themselves.
  virtual bool WantsFocusRing() const { return true; }
  // What the ring goes around, relative to the element: all of it, unless only a part of it has the focus.
  virtual RECT FocusArea() const { return LocalRect(); }
  // What the border goes around, relative to the element: all of it, unless what it shows is smaller.
  virtual RECT BorderArea() const { return LocalRect(); }
  // Offered Enter or Escape after the focus passed it by; true when it took the key.
  virtual bool OnDialogKey(UINT /*key*/) { return false; }
  // Something happened that may have changed its place on the screen or whether it can be seen and reached: a move,
  // a fade, a flip, a modal element, its window being shown or minimised. Called often.
  virtual void OnPresenceChanged() {}

  STDMETHODIMP GetInnerElement(void** element) override { return ReturnValue(element, this); }
  STDMETHODIMP AddSink(IWkFrameNotifySink* sink) override;
  STDMETHODIMP RemoveSink(IWkFrameNotifySink* sink) override;
  STDMETHODIMP OnFrameMessage(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) override;
  STDMETHODIMP AddListener(UINT eventId, IWkEventListener* listener) override;
  STDMETHODIMP RemoveListener(IWkEventListener* listener) override;
  STDMETHODIMP RaiseEvent(UINT eventId, IZvData* data) override;

 protected:
  virtual IWkFrame* Face() = 0;
  // Its children, when it comes from a layout, are open by now.
  virtual void OnOpened() {}
  // Before its children are closed. Let go of other elements and stop timers here.
  virtual void OnClosing() {}
  // What the content needs when it may be this wide.
  virtual SIZE Measure(int width);
  // The rectangle that the children are placed in.
  virtual RECT ChildArea() { return LocalRect(); }
  // Draws background, picture and border.
  virtual void OnPaint(const Painter& painter);
  virtual void OnPaintOverChildren(const Painter&) {}

  // Places everything in its window anew; for when Measure or ChildArea would answer differently.
  void Relayout();

  Placement m_placement;
  Look m_look;
  bool m_focusable = false;
  // Whether it takes the pointer; unset, that follows from having a background or a sink.
  std::optional<bool> m_solid;
  // The pointer treats its children as parts of it.
  bool m_indivisible = false;
  // Of its window, when it is top-level.
  bool m_dismissable = false;
  std::wstring m_tooltip;

 private:
  template <class Interface, class Behaviour>
  friend class Control;
  friend class Animation;
  friend class Window;

  enum class Life { Closed, Opening, Open, Closing };

  struct Listener {
    UINT eventId;
    CComPtr<IWkEventListener> listener;

    bool operator==(const Listener&) const = default;
  };

  bool Shut(bool tellOuter);
  void Detach();
  void Arrange(const RECT& bounds);
  void ArrangeChildren();
  void PaintContent(const Painter& painter);
  void NoteHidden(bool hidden);
  Element* HostFrame();
  HRESULT Animate(IWkAnimation* animation);
  HRESULT EndAnimation(IWkAnimation* animation);

  IWkFrame* m_outer = nullptr;
  Life m_life = Life::Closed;
  CComPtr<IWkFrame> m_whileOpen;
  Element* m_parent = nullptr;
  std::vector<Element*> m_children;
  std::shared_ptr<Window> m_window;
  WindowKind m_windowKind = WindowKind::None;

  std::wstring m_name;
  std::wstring m_title;
  RECT m_bounds{};
  Stack m_stack = Stack::None;
  int m_gap = 0;
  int m_z = 0;
  int m_tabOrder = 0;
  bool m_hidden = false;
  bool m_disabled = false;
  bool m_modal = false;
  BYTE m_alpha = 255;
  HCURSOR m_cursor = nullptr;
  std::shared_ptr<Layer> m_keptLayer;
  CComPtr<IWkRenderObject> m_renderObject;
  std::vector<CComPtr<IWkAnimation>> m_animations;

  std::vector<Listener> m_listeners;
  std::vector<CComPtr<IWkFrameNotifySink>> m_sinks;
  std::vector<CComPtr<IWkElementSink>> m_elementSinks;
};

}  // namespace wk
