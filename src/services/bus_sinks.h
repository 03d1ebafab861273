// Listening on the host's event bus: the adapters of its sinks, and a holder that unsubscribes by itself.
#pragma once

#include <signdeck/events.h>

#include "services/delegate.h"
#include "services/platform_access.h"

template <class Sink>
class Subscription : public DelegateHolder<Sink> {
 public:
  using DelegateHolder<Sink>::DelegateHolder;
  ~Subscription() { Unsubscribe(); }

  void Subscribe() { m_isSubscribed = m_isSubscribed || SubscribePlatformEvent(this->Get()); }
  void Unsubscribe() {
    if (std::exchange(m_isSubscribed, false)) UnsubscribePlatformEvent(this->Get());
  }

 private:
  bool m_isSubscribed = false;
};

template <>
class DelegateAdapter<ISigndeckEventSink> : public DelegateAdapterBase<ISigndeckEventSink> {
 public:
  struct Handlers {
    Handler<LoginProcessEvent::PwdGuard, IZvData*> onLoginProcessEvent;
    Handler<SigndeckEvents::EventIDs, IZvData*> onSigndeckEvent;
  } handlers;

  STDMETHODIMP OnLoginProcessEvent(LoginProcessEvent::PwdGuard id, IZvData* data) override {
    return handlers.onLoginProcessEvent(id, data);
  }
  STDMETHODIMP OnSigndeckEvent(SigndeckEvents::EventIDs id, IZvData* data) override {
    return handlers.onSigndeckEvent(id, data);
  }
};

template <>
class DelegateAdapter<IFaceLoginEventSink> : public DelegateAdapterBase<IFaceLoginEventSink> {
 public:
  struct Handlers {
    Handler<FaceLoginEvents, IZvData*> onFaceLoginEvent;
  } handlers;

  STDMETHODIMP OnFaceLoginEventEvent(FaceLoginEvents id, IZvData* data) override {
    return handlers.onFaceLoginEvent(id, data);
  }
};

template <>
class DelegateAdapter<ILoginStateSink> : public DelegateAdapterBase<ILoginStateSink> {
 public:
  struct Handlers {
    Handler<> onLoginStart;
    Handler<> onLoginEnd;
    Handler<DWORD> onLoginStateNotify;
    Handler<> onLoginStateReport;
    Handler<> onLoginStateExtra;
  } handlers;

  STDMETHODIMP OnLoginStart() override { return handlers.onLoginStart(); }
  STDMETHODIMP OnLoginEnd() override { return handlers.onLoginEnd(); }
  STDMETHODIMP OnLoginStateNotify(DWORD state) override { return handlers.onLoginStateNotify(state); }
  STDMETHODIMP OnLoginStateReport() override { return handlers.onLoginStateReport(); }
  STDMETHODIMP OnLoginStateExtra() override { return handlers.onLoginStateExtra(); }
};

template <>
class DelegateAdapter<IReportFieldSink> : public DelegateAdapterBase<IReportFieldSink> {
 public:
  struct Handlers {
    Handler<IReportItemCollector*> onCollectBitItems;
    Handler<IReportItemCollector*> onCollectByteItems;
  } handlers;

  STDMETHODIMP OnCollectBitItems(IReportItemCollector* items) override { return handlers.onCollectBitItems(items); }
  STDMETHODIMP OnCollectByteItems(IReportItemCollector* items) override { return handlers.onCollectByteItems(items); }
};

template <>
class DelegateAdapter<IHostCommandSink> : public DelegateAdapterBase<IHostCommandSink> {
 public:
  struct Handlers {
    Handler<DWORD, int, VARIANT, VARIANT*> onHostCommand;
  } handlers;

  STDMETHODIMP OnHostCommand(DWORD source, int command, VARIANT argument, VARIANT* result) override {
    return handlers.onHostCommand(source, command, argument, result);
  }
};
