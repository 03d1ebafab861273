// Tests a proxy server with the platform's connectors and tells its listeners the result. The connectors call back on
// the thread that started the test, so nothing here needs a lock.
#pragma once

#include <signdeck/proxy_validate_mgr.h>

#include <vector>

#include "services/component.h"
#include "services/delegate.h"

template <>
class DelegateAdapter<IZvConnectTCPSink> : public DelegateAdapterBase<IZvConnectTCPSink> {
 public:
  struct Handlers {
    Handler<ProxyError> onConnect;
  } handlers;

  STDMETHODIMP OnConnect(ProxyError error) override { return handlers.onConnect(error); }
};

template <>
class DelegateAdapter<IZvUDPSink> : public DelegateAdapterBase<IZvUDPSink> {
 public:
  struct Handlers {
    Handler<ProxyError> onBind;
  } handlers;

  STDMETHODIMP OnBind(ProxyError error) override { return handlers.onBind(error); }
};

class CZvProxyValidateMgr : public Component<IProxyValidateMgr, ThreadingModel::Free> {
 public:
  STDMETHODIMP Initialize() override;
  STDMETHODIMP Uninitialize() override;

  STDMETHODIMP StartTest(IZvData* request, IProxyTestListener* listener) override;

 private:
  template <class Connector, class Sink>
  struct Test {
    void Stop() {
      if (const auto stopped = std::exchange(connector, {})) stopped->RemoveSink(sink.Get());
    }

    CComPtr<Connector> connector;
    DelegateHolder<Sink> sink;
  };
  using ProxyTestListenerList = std::vector<CComPtr<IProxyTestListener>>;

  bool StartHttpTest(const DataBag& proxy);
  bool StartSocks5Test(const DataBag& proxy);
  void OnHttpProxyConnected(ProxyError error);
  void OnSocks5ProxyBound(ProxyError error);

  template <class Connector, class Sink, class Begin>
  bool Start(Test<Connector, Sink>& test, const DataBag& proxy, Begin begin, const DataBag& argument);
  template <class Connector, class Sink>
  void Complete(Test<Connector, Sink>& test, ProxyError error);

  Test<IZvConnectTCP, IZvConnectTCPSink> m_http{
      .sink = DelegateHolder<IZvConnectTCPSink>({.onConnect = {this, &CZvProxyValidateMgr::OnHttpProxyConnected}})};
  Test<IZvUDP, IZvUDPSink> m_socks5{
      .sink = DelegateHolder<IZvUDPSink>({.onBind = {this, &CZvProxyValidateMgr::OnSocks5ProxyBound}})};
  bool m_testing = false;
  ProxyTestListenerList m_listeners;
};
