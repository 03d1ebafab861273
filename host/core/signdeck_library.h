// Signdeck.dll as a host uses it: loaded by its path, with no help from the registry.
#pragma once

#include <sharekit/handle.h>
#include <signdeck/component.h>

#include <functional>
#include <vector>

#include "host/core/core.h"

namespace host {

class SigndeckLibrary {
 public:
  explicit SigndeckLibrary(Core& core);
  SigndeckLibrary(const SigndeckLibrary&) = delete;
  SigndeckLibrary& operator=(const SigndeckLibrary&) = delete;
  // Stops the services, the latest first, and unloads the DLL unless one of its objects is still alive.
  ~SigndeckLibrary();

  HRESULT CreateInstance(REFCLSID clsid, REFIID iid, void** object) const;

  // Creates and initialises one of the DLL's classes and registers it, and its sinks, with the core; empty on failure.
  template <class Service>
  CComPtr<Service> StartService(REFCLSID clsid) {
    CComPtr<Service> service;
    CreateInstance(clsid, IID_PPV_ARGS(&service));
    const CComQIPtr<IComponentLifetime> lifetime(service);
    if (!lifetime || FAILED(lifetime->Initialize())) return nullptr;

    m_core.RegisterService<Service>(service);
    m_stopActions.emplace_back([this, lifetime] {
      lifetime->Uninitialize();
      m_core.RegisterService<Service>(nullptr);
    });
    SubscribeSinks(CComQIPtr<IComponentSinks>(service));
    return service;
  }

 private:
  void SubscribeSinks(IComponentSinks* component);

  Core& m_core;
  UniqueModule m_module;
  std::vector<std::function<void()>> m_stopActions;
};

}  // namespace host
