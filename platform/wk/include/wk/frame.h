// The element chain. Everything in a window is an element, and every element answers IWkElement, IWkWin, IWkFrame and
// its control interface with one pointer. It also answers IWkFrameAux, IWkFrameNotify, IWkMsgHandler and
// IWkEventSource. Only a top-level frame has a window of its own. Everything here belongs to the window's thread.
#pragma once

#include <com/guid.h>
#include <oaidl.h>
#include <wk/animation.h>
#include <wk/events.h>
#include <wk/graphics.h>
#include <wk/messages.h>

struct IWkFrame;

// Told last of all when an element closes, so that whoever holds the element can let go.
struct IWkElementSink : IUnknown {
  STDMETHOD(OnElementClosed)(IWkElement* element) = 0;
};
COM_UUID(IWkElementSink, "8f68d0b1-8196-4517-aad9-527e6aba3eb6");

// Elements that are handed out are the outer objects, where there are such. A lookup that finds nothing answers
// E_FAIL and leaves its out pointer untouched.
struct IWkElement : IDispatch {
  // Opens the element, empty, as the topmost child of `parent`; without a parent, as a window. From then until it is
  // closed the layer holds it.
  STDMETHOD(OnCreate)(IWkElement* parent, IZvData* parameter) = 0;
  // Closes the children, calls the outer object's OnDestroy, raises WkEvent::kClosed, tells the element sinks and
  // forgets every listener and sink. May be re-entered; S_FALSE on an element that is not open.
  STDMETHOD(Close)() = 0;
  // The teardown step of Close. Called on its own, it closes the element.
  STDMETHOD(OnDestroy)() = 0;
  // Names the object that wraps this element and stands for it everywhere. Takes no reference.
  STDMETHOD(SetOuter)(IWkFrame* outer) = 0;
  // The nearest element, from this one upwards, that is wrapped or top-level. For the top-level one see GetWindow.
  STDMETHOD(GetHostFrame)(IWkElement** frame) = 0;
  // Searches the subtree, depth first, in the order of creation.
  STDMETHOD(FindChild)(LPCWSTR name, IWkElement** child) = 0;
  STDMETHOD(GetChildAt)(int index, IWkElement** child) = 0;
  STDMETHOD(GetParent)(IWkElement** parent) = 0;
  // Adding a sink twice has no effect.
  STDMETHOD(AddElementSink)(IWkElementSink* sink) = 0;
  STDMETHOD(RemoveElementSink)(IWkElementSink* sink) = 0;
};
COM_UUID(IWkElement, "2dfea238-3723-4732-b255-df079da77999");

struct IWkWin : IWkElement {
  STDMETHOD(SetName)(LPCWSTR name) = 0;
  // The element's own flag; on a top-level frame, the visibility of its window.
  STDMETHOD(IsHidden)(BOOL* hidden) = 0;
  STDMETHOD(SetHidden)(BOOL hidden) = 0;
  // Disabling an element disables its subtree.
  STDMETHOD(IsEnabled)(BOOL* enabled) = 0;
  STDMETHOD(EnableWindow)(BOOL enable) = 0;
  STDMETHOD(SetFocus)() = 0;
  // Sends WkMessage::CloseRequest.
  STDMETHOD(RequestClose)() = 0;

  // An element keeps its margin from the parent's edges that it is anchored to, such as "TOPLEFT,BOTTOMRIGHT", and is
  // then moved by its position. A top-level frame's position is its place on the screen.
  STDMETHOD(SetAnchor)(LPCWSTR anchor) = 0;
  STDMETHOD(SetMargin)(RECT margin) = 0;
  STDMETHOD(GetPos)(POINT* position) = 0;
  STDMETHOD(SetPos)(int x, int y) = 0;
  STDMETHOD(GetSize)(SIZE* size) = 0;
  // Has no effect along an axis that is anchored at both ends.
  STDMETHOD(SetSize)(int width, int height) = 0;
  // In the parent's coordinates. Setting them replaces anchor, margin, position and size.
  STDMETHOD(GetBounds)(RECT* bounds) = 0;
  STDMETHOD(SetBounds)(RECT bounds) = 0;
  // (0, 0, width, height).
  STDMETHOD(GetClientRect)(RECT* rect) = 0;
  STDMETHOD(GetScreenRect)(RECT* rect) = 0;
  // A modal element fills its parent, and the keyboard reaches nothing outside it.
  STDMETHOD(SetModal)(BOOL modal) = 0;
  // Whether the pointer passes through the element itself to what lies under it.
  STDMETHOD(SetHitThrough)(BOOL through) = 0;

  // Applies a style of the skin; S_FALSE when the skin has none of that name.
  STDMETHOD(SetSkinName)(LPCWSTR style) = 0;
  STDMETHOD(SetTooltip)(LPCWSTR text) = 0;
  // "arrow", "hand" or "ibeam".
  STDMETHOD(SetCursor)(LPCWSTR name) = 0;
  STDMETHOD(SetBkColor)(PixColor color) = 0;
  // An element has one picture, behind its content; SetImage is another name for it. Null removes it.
  STDMETHOD(GetBkImage)(IWkImage** image) = 0;
  STDMETHOD(SetBkImage)(IWkImage* image) = 0;
  HRESULT SetImage(IWkImage* image) { return SetBkImage(image); }
  // Of the whole subtree. At 0 it takes no input either.
  STDMETHOD(SetAlpha)(BYTE alpha) = 0;
  // Keeps the off-screen surface that a translucent element is drawn through, for the length of a fade.
  STDMETHOD(SetAlphaLayer)(BOOL keep) = 0;
  // Without one set, a new object that changes nothing.
  STDMETHOD(GetRenderObject)(IWkRenderObject** renderObject) = 0;
  STDMETHOD(SetRenderObject)(IWkRenderObject* renderObject) = 0;
  STDMETHOD(StartAnimation)(IWkAnimation* animation) = 0;
  // Accepts null, and an animation that does not run on this element.
  STDMETHOD(StopAnimation)(IWkAnimation* animation) = 0;
  // Every setter repaints by itself; this is for elements that are drawn through WkMessage::Paint.
  STDMETHOD(Redraw)(BOOL now) = 0;
};
COM_UUID(IWkWin, "bf41a799-a4fc-406b-ada3-f26b619a0c62");

struct IWkFrame : IWkWin {
  // The top-level frame that shows this element, and its window. Ours have no non-client area, so it is the client
  // window as well.
  STDMETHOD(GetWindow)(IWkWin** window) = 0;
  STDMETHOD(GetHWND)(HWND* window) = 0;
  // SW_SHOW and its like, for that window.
  STDMETHOD(ShowWindow)(int command) = 0;
  // A frame's alternative layouts are styles.
  HRESULT SelectLayout(LPCWSTR name) { return SetSkinName(name); }
};
COM_UUID(IWkFrame, "b2d607ca-c264-41a8-9f96-0e213e6d0f03");

// In flip mode a window that has a render object takes the outline of its turned content, and the desktop shows
// around it.
struct IWkFlipHost : IWkFrame {
  STDMETHOD(GetFlipMode)(BOOL* on) = 0;
  STDMETHOD(SetFlipMode)(BOOL on) = 0;
};
COM_UUID(IWkFlipHost, "2ef62810-f7c5-465f-a59d-b3e9fd39a301");

struct IWkMainFrame : IWkFlipHost {
  // While it is not idle the window shows the working-in-the-background pointer.
  STDMETHOD(SetIdleMode)(BOOL idle) = 0;
};
COM_UUID(IWkMainFrame, "e69a00d3-1bcf-4713-869c-40f529b201a0");

// How the layer gets from an outer object to the element inside it. A wrapper forwards it; nobody else calls it.
struct IWkFrameAux : IUnknown {
  STDMETHOD(GetInnerElement)(void** element) = 0;
};
COM_UUID(IWkFrameAux, "a1764d0d-8ed7-40ec-a6c8-f296bc2a6fbc");
