// Typed access to the host's configuration, and to the settings that are installed with the module.
#pragma once

#include <signdeck/config_service.h>

#include <sharekit/core.h>
#include <sharekit/data_bag.h>

inline constexpr wchar_t kSigndeckConfig[] = L"SigndeckConfig";

inline CComPtr<IZvConfigService> QueryConfigService() { return QueryPlatformService<IZvConfigService>(); }

// A node of a section. Without the configuration service it opens as an empty DataBag and cannot be saved.
struct ConfigNode {
  LPCWSTR section;
  LPCWSTR name;

  // Empty when the node does not exist.
  DataBag Open() const;
  DataBag OpenOrCreate() const;
  // Saves the whole section.
  HRESULT Save() const;
};

template <class T>
struct ConfigValue {
  ConfigNode node;
  Key<T> key;

  std::optional<T> Find() const { return node.Open().Find(key); }

  // A missing node is created holding the initial value, which also stands in for a value that cannot be read. The
  // section is not saved. Empty only when there is no configuration.
  std::optional<T> ReadOrSeed(const T& initial) const {
    DataBag bag = node.Open();
    if (!bag) bag = node.OpenOrCreate().Set(key, initial);
    return bag ? std::optional<T>(bag.Get(key, initial)) : std::nullopt;
  }

  HRESULT Save(const T& value) const { return node.OpenOrCreate().Set(key, value) ? node.Save() : E_FAIL; }
};

DataBag OpenConfigSection(LPCWSTR section);

// One [field] of "platform.ini".
DataBag GetPlatformConfigField(LPCWSTR field);

// A text of that file's [SigndeckConfig] field.
struct ModuleSetting {
  LPCWSTR name;
  LPCWSTR fallback;

  CZvStringW Read() const;
};
