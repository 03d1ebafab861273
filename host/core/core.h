// The host's platform core: its services by id, its event bus and its object factory.
#pragma once

#include <com/object.h>
#include <sharekit/core.h>

#include <functional>
#include <vector>

#include "host/core/event_bus.h"

namespace host {

class Core : public CComObjectRoot<ThreadingModel::Free>, public IZvCore {
 public:
  using Interfaces = InterfaceMap<IZvCore>;
  using ObjectCreator = std::function<HRESULT(REFCLSID clsid, REFIID iid, void** object)>;

  // Replaces the service that is registered under this interface; null removes it.
  template <class Service>
  void RegisterService(std::type_identity_t<Service>* service) {
    RegisterService(__uuidof(Service), service);
  }

  void SetObjectCreator(ObjectCreator create) { m_create = std::move(create); }

  // Lets go of every service, the latest first, and of every sink.
  void Shutdown();

  STDMETHODIMP CreateObject(REFCLSID clsid, REFIID iid, void** object) override;
  STDMETHODIMP QueryService(REFIID service, void** object) override;
  STDMETHODIMP GetExtensionPoint(REFIID kind, IExtensionPoint** point) override;
  STDMETHODIMP Subscribe(REFIID kind, REFGUID filter, DWORD flags, IUnknown* sink) override;
  STDMETHODIMP Unsubscribe(REFIID kind, IUnknown* sink) override;
  STDMETHODIMP GetLayoutRoot(BSTR* root) override;

 private:
  struct Registration {
    IID id;
    CComPtr<IUnknown> service;
  };

  void RegisterService(REFIID id, IUnknown* service);

  std::vector<Registration> m_services;
  EventBus m_bus;
  ObjectCreator m_create;
};

}  // namespace host
