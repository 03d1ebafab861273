// Lists of listeners: each is in a list once, and a list may change while its members are being called.
#pragma once

#include <com/ptr.h>

#include <algorithm>
#include <vector>

namespace wk {

template <class T>
bool Has(const std::vector<T>& list, const std::type_identity_t<T>& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

template <class Interface>
HRESULT AddOnce(std::vector<CComPtr<Interface>>& list, std::type_identity_t<Interface>* item) {
  if (!item) return E_POINTER;
  if (!Has(list, item)) list.emplace_back(item);
  return S_OK;
}

template <class Interface>
HRESULT Remove(std::vector<CComPtr<Interface>>& list, std::type_identity_t<Interface>* item) {
  // The last release may call back, and must find the list whole.
  const CComPtr<Interface> releasedLast = Has(list, item) ? item : nullptr;
  return std::erase(list, releasedLast) ? S_OK : S_FALSE;
}

// Skips those that leave the list before their turn, and those that join it meanwhile.
template <class T, class Call>
void CallEach(const std::vector<T>& list, Call call) {
  for (const T& item : std::vector(list)) {
    if (Has(list, item)) call(item);
  }
}

}  // namespace wk
