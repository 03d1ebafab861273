// Reaching the controls of the host's own layouts.
#pragma once

#include <wk/controls.h>

namespace host {

// Empty without a parent, or when it has no such control.
template <class Control = IWkFrame>
CComPtr<Control> Find(IWkElement* parent, LPCWSTR name) {
  CComPtr<IWkElement> child;
  if (parent) parent->FindChild(name, &child);
  return CComQIPtr<Control>(child);
}

inline void SetLabel(IWkElement* parent, LPCWSTR name, const CZvStringW& text) {
  if (const auto label = Find<IWkTextLabel>(parent, name)) label->SetText(text.c_str());
}

}  // namespace host
