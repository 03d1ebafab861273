#include <sharekit/module_config.h>

#include <sharekit/system.h>

#include "key_value_file.h"

DataBag ModuleConfig::GetConfigFieldData(std::wstring_view module, std::wstring_view field) {
  DataBag values;
  for (const CZvStringW& folder : {Util::Sys::GetInstallDir(), Util::Sys::GetProfileDir()}) {
    for (const KeyValue& entry : ReadKeyValueFile(folder + L'\\' + CZvStringW(module) + L".ini")) {
      if (!EqualsNoCase(entry.section, field)) continue;
      if (!values) values = DataBag::Create();
      values.Set(Key<CZvStringW>{entry.name.c_str()}, entry.value);
    }
  }
  return values;
}
