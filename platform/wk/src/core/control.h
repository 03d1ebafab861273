// Gives a behaviour (Element, or a class derived from it) its COM face: the element chain and a control interface.
//
//   class Slider : public Control<IWkSlider> { ... };
//
// A control with further interfaces derives from them too, and extends the map:
// `using Interfaces = Control::Interfaces::With<IWkPwdHost>;`
#pragma once

#include <com/dispatch.h>
#include <wk/wk.h>

#include "core/element.h"
#include "core/unique_list.h"
#include "window/window.h"

namespace wk {

// Hands an element to a caller outside the layer.
template <class Interface>
HRESULT ReturnElement(Interface** out, Element* element) {
  return element ? CComPtr(element->Outer()).CopyTo(out) : E_FAIL;
}

template <class Interface, class Behaviour = Element>
class Control : public IDispatchImpl<Interface>, public Behaviour {
 public:
  using Interfaces = InterfaceMap<Interface, IWkFrame, IWkWin, IWkElement, IDispatch, IWkFrameAux, IWkFrameNotify,
                                  IWkMsgHandler, IWkEventSource>;
  using Behaviour::Behaviour;
  using Interface::SetFocus;

  STDMETHODIMP OnCreate(IWkElement* parent, IZvData*) override {
    Element* container = Element::From(parent);
    return (container || !parent) && this->Open(container) ? S_OK : E_FAIL;
  }
  STDMETHODIMP Close() override { return this->Shut() ? S_OK : S_FALSE; }
  STDMETHODIMP OnDestroy() override {
    this->Shut(/*tellOuter=*/false);
    return S_OK;
  }
  STDMETHODIMP SetOuter(IWkFrame* outer) override { return ReturnValue(&this->m_outer, outer); }
  STDMETHODIMP GetHostFrame(IWkElement** frame) override { return ReturnElement(frame, this->HostFrame()); }
  STDMETHODIMP FindChild(LPCWSTR name, IWkElement** child) override {
    return ReturnElement(child, this->Find(AsView(name)));
  }
  STDMETHODIMP GetChildAt(int index, IWkElement** child) override {
    const auto& children = this->Children();
    return ReturnElement(child, index >= 0 && index < std::ssize(children) ? children[index] : nullptr);
  }
  STDMETHODIMP GetParent(IWkElement** parent) override { return ReturnElement(parent, this->Parent()); }
  STDMETHODIMP AddElementSink(IWkElementSink* sink) override { return AddOnce(this->m_elementSinks, sink); }
  STDMETHODIMP RemoveElementSink(IWkElementSink* sink) override { return Remove(this->m_elementSinks, sink); }

  STDMETHODIMP SetName(LPCWSTR name) override { return ReturnValue(&this->m_name, AsView(name)); }
  STDMETHODIMP IsHidden(BOOL* hidden) override { return ReturnValue(hidden, this->Hidden()); }
  STDMETHODIMP SetHidden(BOOL hidden) override {
    this->Hide(hidden);
    return S_OK;
  }
  STDMETHODIMP IsEnabled(BOOL* enabled) override { return ReturnValue(enabled, !this->m_disabled); }
  STDMETHODIMP EnableWindow(BOOL enable) override {
    this->Enable(enable);
    return S_OK;
  }
  STDMETHODIMP SetFocus() override {
    this->Focus();
    return S_OK;
  }
  STDMETHODIMP RequestClose() override {
    this->Send({.id = WkMessage::CloseRequest});
    return S_OK;
  }

  STDMETHODIMP SetAnchor(LPCWSTR anchor) override { return ChangeAttribute(L"anchor", anchor); }
  STDMETHODIMP SetMargin(RECT margin) override { return Change(this->m_placement.margin, margin); }
  STDMETHODIMP GetPos(POINT* position) override { return ReturnValue(position, this->m_placement.position); }
  STDMETHODIMP SetPos(int x, int y) override {
    this->MoveTo({x, y});
    return S_OK;
  }
  STDMETHODIMP GetSize(SIZE* size) override { return ReturnValue(size, SizeOf(this->Bounds())); }
  STDMETHODIMP SetSize(int width, int height) override { return Change(this->m_placement.size, SIZE{width, height}); }
  STDMETHODIMP GetBounds(RECT* bounds) override { return ReturnValue(bounds, this->Bounds()); }
  STDMETHODIMP SetBounds(RECT bounds) override {
    this->PlaceAt(bounds);
    return S_OK;
  }
  STDMETHODIMP GetClientRect(RECT* rect) override { return ReturnValue(rect, this->LocalRect()); }
  STDMETHODIMP GetScreenRect(RECT* rect) override { return ReturnValue(rect, this->ScreenRect()); }
  STDMETHODIMP SetModal(BOOL modal) override { return ChangeAttribute(L"modal", modal ? L"1" : L"0"); }
  STDMETHODIMP SetHitThrough(BOOL through) override { return ReturnValue(&this->m_solid, !through); }

  STDMETHODIMP SetSkinName(LPCWSTR style) override {
    return SUCCEEDED(ChangeAttribute(L"style", style)) ? S_OK : S_FALSE;
  }
  STDMETHODIMP SetTooltip(LPCWSTR text) override { return ReturnValue(&this->m_tooltip, AsView(text)); }
  STDMETHODIMP SetCursor(LPCWSTR name) override { return ChangeAttribute(L"cursor", name); }
  STDMETHODIMP SetBkColor(PixColor color) override { return Change(this->m_look.background.normal, color); }
  STDMETHODIMP GetBkImage(IWkImage** image) override {
    return this->m_look.image.normal ? this->m_look.image.normal.CopyTo(image) : E_FAIL;
  }
  STDMETHODIMP SetBkImage(IWkImage* image) override { return Change(this->m_look.image.normal, image); }
  STDMETHODIMP SetAlpha(BYTE alpha) override {
    this->Fade(alpha);
    return S_OK;
  }
  STDMETHODIMP SetAlphaLayer(BOOL keep) override {
    return ReturnValue(&this->m_keptLayer, keep ? std::make_shared<Layer>() : nullptr);
  }
  STDMETHODIMP GetRenderObject(IWkRenderObject** renderObject) override {
    return (this->m_renderObject ? this->m_renderObject : Util::Wk::Create<IWkRenderObject>()).CopyTo(renderObject);
  }
  STDMETHODIMP SetRenderObject(IWkRenderObject* renderObject) override {
    return Change(this->m_renderObject, renderObject);
  }
  STDMETHODIMP StartAnimation(IWkAnimation* animation) override { return this->Animate(animation); }
  STDMETHODIMP StopAnimation(IWkAnimation* animation) override { return this->EndAnimation(animation); }
  STDMETHODIMP Redraw(BOOL now) override {
    this->Invalidate();
    if (now && this->IsOpen()) UpdateWindow(this->WindowHandle());
    return S_OK;
  }

  STDMETHODIMP GetWindow(IWkWin** window) override {
    return ReturnElement(window, this->HostWindow() ? this->HostWindow()->Root() : nullptr);
  }
  STDMETHODIMP GetHWND(HWND* window) override {
    return this->WindowHandle() ? ReturnValue(window, this->WindowHandle()) : E_FAIL;
  }
  STDMETHODIMP ShowWindow(int command) override {
    if (!this->HostWindow()) return E_FAIL;
    this->HostWindow()->Show(command);
    return S_OK;
  }

 protected:
  IWkFrame* Face() override { return this; }

  template <class Field, class Value>
  HRESULT Change(Field& field, Value&& value) {
    field = std::forward<Value>(value);
    this->Refresh();
    return S_OK;
  }

 private:
  HRESULT ChangeAttribute(std::wstring_view name, LPCWSTR value) {
    const bool understood = static_cast<Element*>(this)->SetAttribute(name, AsView(value));
    this->Refresh();
    return understood ? S_OK : E_INVALIDARG;
  }
};

// A new element that is not open yet, dressed in a style of the theme.
template <class T, class... Args>
Ref<T> MakeElement(std::wstring_view style, Args&&... args) {
  const auto element = CreateComObject<T>(std::forward<Args>(args)...);
  if (element) element->ApplyStyle(style);
  return element.Get();
}

using Frame = Control<IWkFrame>;

}  // namespace wk
