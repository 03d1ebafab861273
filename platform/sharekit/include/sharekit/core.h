// The platform core: the one object through which the host offers its objects, its services and its event bus.
#pragma once

#include <sharekit/data.h>

struct IExtensionEntry : IUnknown {
  STDMETHOD(GetHandler)(REFIID iid, void** handler) = 0;
};
COM_UUID(IExtensionEntry, "5b0c7e52-3a41-4f6d-9d28-61c4e07ab320");

// The sinks of one kind.
struct IExtensionPoint : IUnknown {
  // An IExtensionEntry for each sink that has the method (for null: each sink), in the order of subscribing.
  STDMETHOD(FindExtensions)(DWORD reserved, LPCWSTR method, IZvArray** entries) = 0;
};
COM_UUID(IExtensionPoint, "5b0c7e52-3a41-4f6d-9d28-61c4e07ab321");

struct IZvCore : IUnknown {
  STDMETHOD(CreateObject)(REFCLSID clsid, REFIID iid, void** object) = 0;
  // A service's id is the id of the interface that comes back.
  STDMETHOD(QueryService)(REFIID service, void** object) = 0;
  // A kind of sink is named by the id of its interface.
  STDMETHOD(GetExtensionPoint)(REFIID kind, IExtensionPoint** point) = 0;
  STDMETHOD(Subscribe)(REFIID kind, REFGUID filter, DWORD flags, IUnknown* sink) = 0;
  STDMETHOD(Unsubscribe)(REFIID kind, IUnknown* sink) = 0;
  STDMETHOD(GetLayoutRoot)(BSTR* root) = 0;
};
COM_UUID(IZvCore, "5b0c7e52-3a41-4f6d-9d28-61c4e07ab322");

namespace Util::Core {

// Empty until the host has set one.
SHAREKIT_API CComPtr<IZvCore> GetPlatformCore();
// The core is not counted: its owner takes it back, with null, before it goes.
SHAREKIT_API void SetPlatformCore(IZvCore* core);

}  // namespace Util::Core

// The service with this interface; empty when there is no core or no such service.
template <class Service>
CComPtr<Service> QueryPlatformService() {
  CComPtr<Service> service;
  if (const auto core = Util::Core::GetPlatformCore()) core->QueryService(IID_PPV_ARGS(&service));
  return service;
}
