#include "host/core/core.h"

#include <sharekit/file.h>

#include <algorithm>

namespace host {

void Core::RegisterService(REFIID id, IUnknown* service) {
  // The one that is replaced may ask for other services as it goes, so it goes when the list is whole again.
  CComPtr<IUnknown> replaced;
  if (const auto old = std::ranges::find(m_services, id, &Registration::id); old != m_services.end()) {
    replaced = old->service;
    m_services.erase(old);
  }
  if (service) m_services.push_back({id, service});
}

void Core::Shutdown() {
  while (!m_services.empty()) RegisterService(IID(m_services.back().id), nullptr);
  m_bus.Clear();
}

STDMETHODIMP Core::CreateObject(REFCLSID clsid, REFIID iid, void** object) {
  return m_create ? m_create(clsid, iid, object) : CLASS_E_CLASSNOTAVAILABLE;
}

STDMETHODIMP Core::QueryService(REFIID service, void** object) {
  const auto found = std::ranges::find(m_services, service, &Registration::id);
  return found == m_services.end() ? E_NOINTERFACE : found->service->QueryInterface(service, object);
}

STDMETHODIMP Core::GetExtensionPoint(REFIID kind, IExtensionPoint** point) {
  return m_bus.GetExtensionPoint(kind, point);
}

STDMETHODIMP Core::Subscribe(REFIID kind, REFGUID, DWORD, IUnknown* sink) { return m_bus.Subscribe(kind, sink); }

STDMETHODIMP Core::Unsubscribe(REFIID kind, IUnknown* sink) { return m_bus.Unsubscribe(kind, sink); }

STDMETHODIMP Core::GetLayoutRoot(BSTR* root) { return ReturnText(root, FS::ConvertToPureFile(L"platformxtml:")); }

}  // namespace host
