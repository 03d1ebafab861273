// The client's network settings: a small proxy form that the panel puts on the back of its card. They are kept in the
// node "Proxy" of the configuration section "Network", under the keys of ProxySetting. The card's OK and the form's
// Test stay off while the form asks for a proxy that it does not name whole, and such a proxy is never kept.
#pragma once

#include <com/object.h>
#include <signdeck/host_services.h>

namespace host {

class NetSettingService : public CComObjectRoot<>, public INetSettingService {
 public:
  using Interfaces = InterfaceMap<INetSettingService>;

  STDMETHODIMP CreateSettingElement(LPCWSTR name, IWkElement* parent, IWkElement** element, IZvData*) override;
  STDMETHODIMP ApplySettings(IWkElement* element) override;
};

}  // namespace host
