// The window with the web page on which the user unfreezes an account.
#pragma once

#include <signdeck/dialogs.h>
#include <wk/web_control.h>

#include "framework/event_binder.h"
#include "framework/frame_wrapper.h"
#include "framework/modal_loop.h"

class CDefreezeUINWnd : public FrameWrapper<IDefreezeUINWnd>, public ModalLoopMixin {
 public:
  CDefreezeUINWnd() : ModalLoopMixin(AsFrame()) {}

  STDMETHODIMP Show(LPCWSTR url, IWkFrame* owner) override;
  STDMETHODIMP ForwardToWebControl(LPCWSTR method, VARIANT* arguments, UINT count, VARIANT* result) override;

 private:
  HRESULT OnExternalCall(LPCWSTR method, DISPPARAMS*, VARIANT* result);

  CComPtr<IWkWebControl> m_page;
  FrameEventBinder<CDefreezeUINWnd> m_events{this};
  DelegateHolder<IWkWebExternalHandler> m_pageCalls{{.onExternalCall = {this, &CDefreezeUINWnd::OnExternalCall}}};
};

inline CComPtr<IDefreezeUINWnd> CreateDefreezeUINWnd() { return CreateComObject<CDefreezeUINWnd>(); }
