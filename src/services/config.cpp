#include "services/config.h"

#include <sharekit/module_config.h>

#include "services/resources.h"

DataBag OpenConfigSection(LPCWSTR section) {
  DataBag bag;
  if (const auto config = QueryConfigService()) config->OpenSection(section, &bag);
  return bag;
}

DataBag ConfigNode::Open() const { return OpenConfigSection(section).OpenChild(name); }

DataBag ConfigNode::OpenOrCreate() const { return OpenConfigSection(section).CreateChild(name); }

HRESULT ConfigNode::Save() const {
  const auto config = QueryConfigService();
  return config ? config->SaveSection(section) : E_FAIL;
}

DataBag GetPlatformConfigField(LPCWSTR field) {
  return ModuleConfig::GetConfigFieldData(GetPlatformBundlePrefix(), field);
}

CZvStringW ModuleSetting::Read() const {
  return GetPlatformConfigField(kSigndeckConfig).Get(Key<CZvStringW>{name}, fallback);
}
