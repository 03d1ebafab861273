// Tests whether a proxy server works.
#pragma once

#include <sharekit/proxy.h>

enum class ProxyTestResult : int { ProxyTestSuccess = -2, ProxyTestFailure = -3 };

struct IProxyTestListener : IUnknown {
  // Comes through the message loop of the thread that started the test, and may start the next one.
  STDMETHOD(OnProxyTestResult)(ProxyTestResult code, int reserved) = 0;
};
COM_UUID(IProxyTestListener, "a34f6d18-9c05-4e72-b1d9-7e28c6f042a0");

struct IProxyValidateMgr : IDispatch {
  // The request has the keys of ProxySetting. One test runs at a time. E_NOTIMPL for a type that cannot be tested.
  STDMETHOD(StartTest)(IZvData* request, IProxyTestListener* listener) = 0;
};
COM_UUID(IProxyValidateMgr, "a34f6d18-9c05-4e72-b1d9-7e28c6f042a1");
