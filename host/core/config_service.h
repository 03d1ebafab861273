// The configuration: one file for each section, in the profile's folder "Config".
#pragma once

#include <com/object.h>
#include <signdeck/config_service.h>

#include <map>

#include "host/core/bag_store.h"

namespace host {

class ConfigService : public CComObjectRoot<>, public IZvConfigService {
 public:
  using Interfaces = InterfaceMap<IZvConfigService>;

  STDMETHODIMP OpenSection(LPCWSTR name, IZvData** section) override;
  STDMETHODIMP SaveSection(LPCWSTR name) override;
  STDMETHODIMP SaveAll() override;

 private:
  // Null for a name that could not be a file's.
  BagStore* StoreOf(std::wstring_view name);

  std::map<CZvStringW, BagStore> m_sections;  // By lower-case name, as the files are.
};

}  // namespace host
