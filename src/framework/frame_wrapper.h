// The base of every window class. To the GUI layer and to its callers such a class is a frame like any other: it wraps
// one of the layer's own and forwards to it whatever it does not override.
//
//   class CFoo : public FrameWrapper<IFoo> {   // IFoo derives from IWkFrame
//     STDMETHODIMP OnCreate(IWkElement* parent, IZvData*) override { return CreateFromXml(kLayout, parent); }
//   };
//
// An overriding OnDestroy or OnFrameMessage ends by calling the one that it overrides.
#pragma once

#include <com/dispatch.h>
#include <com/object.h>
#include <wk/wk.h>

#include "framework/controls.h"
#include "framework/layout.h"

template <class Primary, class Inner = IWkFrame, ThreadingModel Model = ThreadingModel::Apartment>
class FrameWrapper : public CComObjectRoot<Model>,
                     public IDispatchImpl<Primary>,
                     public IWkFrameAux,
                     public IWkFrameNotify,
                     public IWkMsgHandler,
                     public IWkEventSource,
                     public IProvideClassInfoImpl {
 public:
  using Interfaces = InterfaceMap<Primary, Inner, IWkFrame, IWkWin, IWkElement, IDispatch, IWkFrameAux, IWkFrameNotify,
                                  IWkMsgHandler, IWkEventSource, IProvideClassInfo>;

  // Declared again so that they are not ambiguous on the class itself.
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override = 0;
  STDMETHODIMP_(ULONG) AddRef() override = 0;
  STDMETHODIMP_(ULONG) Release() override = 0;

  // IWkElement
  STDMETHODIMP OnCreate(IWkElement* parent, IZvData* data) override { return Forward(&Inner::OnCreate, parent, data); }
  STDMETHODIMP Close() override { return Forward(&Inner::Close); }
  STDMETHODIMP OnDestroy() override { return Forward(&Inner::OnDestroy); }
  STDMETHODIMP SetOuter(IWkFrame* outer) override { return Forward(&Inner::SetOuter, outer); }
  STDMETHODIMP GetHostFrame(IWkElement** frame) override { return Forward(&Inner::GetHostFrame, frame); }
  STDMETHODIMP FindChild(LPCWSTR name, IWkElement** child) override { return Forward(&Inner::FindChild, name, child); }
  STDMETHODIMP GetChildAt(int index, IWkElement** child) override { return Forward(&Inner::GetChildAt, index, child); }
  STDMETHODIMP GetParent(IWkElement** parent) override { return Forward(&Inner::GetParent, parent); }
  STDMETHODIMP AddElementSink(IWkElementSink* sink) override { return Forward(&Inner::AddElementSink, sink); }
  STDMETHODIMP RemoveElementSink(IWkElementSink* sink) override { return Forward(&Inner::RemoveElementSink, sink); }

  // IWkWin
  STDMETHODIMP SetName(LPCWSTR name) override { return Forward(&Inner::SetName, name); }
  STDMETHODIMP IsHidden(BOOL* hidden) override { return Forward(&Inner::IsHidden, hidden); }
  STDMETHODIMP SetHidden(BOOL hidden) override { return Forward(&Inner::SetHidden, hidden); }
  STDMETHODIMP IsEnabled(BOOL* enabled) override { return Forward(&Inner::IsEnabled, enabled); }
  STDMETHODIMP EnableWindow(BOOL enable) override { return Forward(&Inner::EnableWindow, enable); }
  STDMETHODIMP SetFocus() override { return Forward(&Inner::SetFocus); }
  STDMETHODIMP RequestClose() override { return Forward(&Inner::RequestClose); }
  STDMETHODIMP SetAnchor(LPCWSTR anchor) override { return Forward(&Inner::SetAnchor, anchor); }
  STDMETHODIMP SetMargin(RECT margin) override { return Forward(&Inner::SetMargin, margin); }
  STDMETHODIMP GetPos(POINT* position) override { return Forward(&Inner::GetPos, position); }
  STDMETHODIMP SetPos(int x, int y) override { return Forward(&Inner::SetPos, x, y); }
  STDMETHODIMP GetSize(SIZE* size) override { return Forward(&Inner::GetSize, size); }
  STDMETHODIMP SetSize(int width, int height) override { return Forward(&Inner::SetSize, width, height); }
  STDMETHODIMP GetBounds(RECT* bounds) override { return Forward(&Inner::GetBounds, bounds); }
  STDMETHODIMP SetBounds(RECT bounds) override { return Forward(&Inner::SetBounds, bounds); }
  STDMETHODIMP GetClientRect(RECT* rect) override { return Forward(&Inner::GetClientRect, rect); }
  STDMETHODIMP GetScreenRect(RECT* rect) override { return Forward(&Inner::GetScreenRect, rect); }
  STDMETHODIMP SetModal(BOOL modal) override { return Forward(&Inner::SetModal, modal); }
  STDMETHODIMP SetHitThrough(BOOL through) override { return Forward(&Inner::SetHitThrough, through); }
  STDMETHODIMP SetSkinName(LPCWSTR style) override { return Forward(&Inner::SetSkinName, style); }
  STDMETHODIMP SetTooltip(LPCWSTR text) override { return Forward(&Inner::SetTooltip, text); }
  STDMETHODIMP SetCursor(LPCWSTR name) override { return Forward(&Inner::SetCursor, name); }
  STDMETHODIMP SetBkColor(PixColor color) override { return Forward(&Inner::SetBkColor, color); }
  STDMETHODIMP GetBkImage(IWkImage** image) override { return Forward(&Inner::GetBkImage, image); }
  STDMETHODIMP SetBkImage(IWkImage* image) override { return Forward(&Inner::SetBkImage, image); }
  STDMETHODIMP SetAlpha(BYTE alpha) override { return Forward(&Inner::SetAlpha, alpha); }
  STDMETHODIMP SetAlphaLayer(BOOL keep) override { return Forward(&Inner::SetAlphaLayer, keep); }
  STDMETHODIMP GetRenderObject(IWkRenderObject** object) override { return Forward(&Inner::GetRenderObject, object); }
  STDMETHODIMP SetRenderObject(IWkRenderObject* object) override { return Forward(&Inner::SetRenderObject, object); }
  STDMETHODIMP StartAnimation(IWkAnimation* animation) override { return Forward(&Inner::StartAnimation, animation); }
  STDMETHODIMP StopAnimation(IWkAnimation* animation) override { return Forward(&Inner::StopAnimation, animation); }
  STDMETHODIMP Redraw(BOOL now) override { return Forward(&Inner::Redraw, now); }

  // IWkFrame
  STDMETHODIMP GetWindow(IWkWin** window) override { return Forward(&Inner::GetWindow, window); }
  STDMETHODIMP GetHWND(HWND* window) override { return Forward(&Inner::GetHWND, window); }
  STDMETHODIMP ShowWindow(int command) override { return Forward(&Inner::ShowWindow, command); }

  // IWkFrameAux: S_FALSE, not E_FAIL, when nothing inside answers it.
  STDMETHODIMP GetInnerElement(void** element) override {
    const CComQIPtr<IWkFrameAux> inner(m_inner);
    return inner ? inner->GetInnerElement(element) : S_FALSE;
  }

  // IWkFrameNotify
  STDMETHODIMP AddSink(IWkFrameNotifySink* sink) override { return Forward(&IWkFrameNotify::AddSink, sink); }
  STDMETHODIMP RemoveSink(IWkFrameNotifySink* sink) override { return Forward(&IWkFrameNotify::RemoveSink, sink); }

  // IWkMsgHandler
  STDMETHODIMP OnFrameMessage(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) override {
    return Forward(&IWkMsgHandler::OnFrameMessage, sender, message, handled, result);
  }

  // IWkEventSource
  STDMETHODIMP AddListener(UINT eventId, IWkEventListener* listener) override {
    return Forward(&IWkEventSource::AddListener, eventId, listener);
  }
  STDMETHODIMP RemoveListener(IWkEventListener* listener) override {
    return Forward(&IWkEventSource::RemoveListener, listener);
  }
  STDMETHODIMP RaiseEvent(UINT eventId, IZvData* data) override {
    return Forward(&IWkEventSource::RaiseEvent, eventId, data);
  }

 protected:
  FrameWrapper() { Adopt(Util::Wk::Create<Inner>()); }
  ~FrameWrapper() {
    if (m_inner) m_inner->SetOuter(nullptr);
  }

  // This object as the GUI layer knows it.
  IWkFrame* AsFrame() { return this; }

  // Builds a layout's node into this frame, as the topmost child of `parent` or, without one, as a window.
  HRESULT CreateFromXml(std::wstring_view path, IWkElement* parent) {
    if (m_inner) return CreateElementByXtml(path, m_inner, parent);
    Adopt(CreateWkFrameFromLayout<Inner>(path, parent));
    return m_inner ? S_OK : E_FAIL;
  }

  // Calls the inner frame, through whichever of its interfaces has the operation.
  template <class Interface, class... Params>
  HRESULT Forward(HRESULT (STDMETHODCALLTYPE Interface::*operation)(Params...), std::type_identity_t<Params>... args) {
    if constexpr (std::is_base_of_v<Interface, Inner>) {
      return CallIfPresent(CComPtr<Inner>(m_inner), operation, args...);
    } else {
      return CallIfPresent(CComQIPtr<Interface>(m_inner), operation, args...);
    }
  }

 private:
  void Adopt(CComPtr<Inner> inner) {
    m_inner = std::move(inner);
    if (m_inner) m_inner->SetOuter(AsFrame());
  }

  CComPtr<Inner> m_inner;
};

// The same around the layer's main window.
template <class Primary>
class MainFrameWrapper : public FrameWrapper<Primary, IWkMainFrame, ThreadingModel::Free> {
 public:
  using Interfaces = typename MainFrameWrapper::FrameWrapper::Interfaces::template With<IWkFlipHost>;

  STDMETHODIMP GetFlipMode(BOOL* on) override { return this->Forward(&IWkMainFrame::GetFlipMode, on); }
  STDMETHODIMP SetFlipMode(BOOL on) override { return this->Forward(&IWkMainFrame::SetFlipMode, on); }
  STDMETHODIMP SetIdleMode(BOOL idle) override { return this->Forward(&IWkMainFrame::SetIdleMode, idle); }
};
