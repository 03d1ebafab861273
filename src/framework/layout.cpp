#include "framework/layout.h"

#include <wk/wk.h>

#include "services/platform_access.h"

namespace {

HRESULT RawCreateElementWithRoot(std::wstring_view path, IWkElement** element, IWkElement* parent) {
  const CZvStringW root = GetPlatformLayoutRoot();
  return Util::Wk::RawCreateWkElementByXtml(CZvStringW(path).c_str(), element, parent, root.c_str());
}

}  // namespace

HRESULT CreateElementByXtml(std::wstring_view path, IWkElement* element, IWkElement* parent) {
  return element ? RawCreateElementWithRoot(path, &element, parent) : E_INVALIDARG;
}

CComPtr<IWkElement> CreateWindowByXtml(std::wstring_view path, REFIID iid, IWkElement* parent) {
  CComPtr<IWkElement> element;
  if (FAILED(RawCreateElementWithRoot(path, &element, parent))) return nullptr;

  CComPtr<IUnknown> wanted;
  if (SUCCEEDED(element->QueryInterface(iid, reinterpret_cast<void**>(&wanted)))) return element;
  element->Close();
  return nullptr;
}
