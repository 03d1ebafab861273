// The control that shows a web page, and the handler of the calls that the page makes.
#pragma once

#include <wk/frame.h>

struct IWkWebExternalHandler : IUnknown {
  STDMETHOD(OnExternalCall)(LPCWSTR method, DISPPARAMS* arguments, VARIANT* result) = 0;
};
COM_UUID(IWkWebExternalHandler, "155579c3-f865-4be1-a487-b8e8ed7fab90");

struct IWkWebControl : IWkFrame {
  STDMETHOD(Navigate)(LPCWSTR url) = 0;
  STDMETHOD(SetExternalHandler)(IWkWebExternalHandler* handler) = 0;
  // The names that a page may call.
  STDMETHOD(RegisterExternalMethods)(const LPCWSTR* names, UINT count, BOOL ignoreCase) = 0;
  // Calls a registered method as the page would.
  STDMETHOD(InvokeExternal)(LPCWSTR method, VARIANT* arguments, UINT count, VARIANT* result) = 0;
};
COM_UUID(IWkWebControl, "a46e33ca-8c2c-4359-a085-2f1a2de3a025");
