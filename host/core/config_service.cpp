#include "host/core/config_service.h"

#include <sharekit/system.h>

namespace host {

STDMETHODIMP ConfigService::OpenSection(LPCWSTR name, IZvData** section) {
  BagStore* store = StoreOf(AsView(name));
  return store ? store->Read().CopyTo(section) : E_INVALIDARG;
}

STDMETHODIMP ConfigService::SaveSection(LPCWSTR name) {
  BagStore* store = StoreOf(AsView(name));
  if (!store) return E_INVALIDARG;
  return store->Save() ? S_OK : E_FAIL;
}

STDMETHODIMP ConfigService::SaveAll() {
  HRESULT result = S_OK;
  for (auto& [name, store] : m_sections) {
    if (!store.Save()) result = E_FAIL;
  }
  return result;
}

BagStore* ConfigService::StoreOf(std::wstring_view name) {
  const CZvStringW key = ToLower(name);
  if (key.empty() || key.find_first_not_of(L"abcdefghijklmnopqrstuvwxyz0123456789_") != key.npos) return nullptr;
  const CZvStringW path = Format(L"%s\\Config\\%s.dat", Util::Sys::GetProfileDir(), CZvStringW(name));
  return &m_sections.try_emplace(key, path).first->second;
}

}  // namespace host
