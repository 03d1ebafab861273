// The adapters through which a DelegateHolder receives the GUI layer's callbacks.
#pragma once

#include <wk/frame.h>
#include <wk/web_control.h>

#include "services/delegate.h"

template <>
class DelegateAdapter<IWkEventListener> : public DelegateAdapterBase<IWkEventListener> {
 public:
  struct Handlers {
    Handler<UINT, IWkElement*, IZvData*> onEvent;
  } handlers;

  STDMETHODIMP OnEvent(UINT eventId, IWkElement* sender, IZvData* data) override {
    return handlers.onEvent(eventId, sender, data);
  }
};

template <>
class DelegateAdapter<IWkElementSink> : public DelegateAdapterBase<IWkElementSink> {
 public:
  struct Handlers {
    Handler<IWkElement*> onElementClosed;
  } handlers;

  STDMETHODIMP OnElementClosed(IWkElement* element) override { return handlers.onElementClosed(element); }
};

template <>
class DelegateAdapter<IWkFrameNotifySink> : public DelegateAdapterBase<IWkFrameNotifySink> {
 public:
  struct Handlers {
    Handler<IWkElement*, tagBaseArg*, BOOL*, LRESULT*> onFrameNotify;
    Handler<IWkElement*, tagBaseArg*, BOOL*, LRESULT*> onFrameNotified;
  } handlers;

  STDMETHODIMP OnFrameNotify(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) override {
    return handlers.onFrameNotify(sender, message, handled, result);
  }
  STDMETHODIMP OnFrameNotified(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) override {
    return handlers.onFrameNotified(sender, message, handled, result);
  }
};

template <>
class DelegateAdapter<IWkWebExternalHandler> : public DelegateAdapterBase<IWkWebExternalHandler> {
 public:
  struct Handlers {
    Handler<LPCWSTR, DISPPARAMS*, VARIANT*> onExternalCall;
  } handlers;

  STDMETHODIMP OnExternalCall(LPCWSTR method, DISPPARAMS* arguments, VARIANT* result) override {
    return handlers.onExternalCall(method, arguments, result);
  }
};
