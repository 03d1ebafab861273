// Firing an event on the host's bus: every sink that is subscribed under the method's name is called, in order.
#pragma once

#include <sharekit/core.h>

#include <vector>

template <class Sink>
CComPtr<IExtensionPoint> QueryPlatformExtension() {
  CComPtr<IExtensionPoint> point;
  if (const auto core = Util::Core::GetPlatformCore()) core->GetExtensionPoint(__uuidof(Sink), &point);
  return point;
}

// Without a method name, every sink of the kind.
template <class Sink>
std::vector<CComPtr<Sink>> CollectExtensionHandlers(LPCWSTR method = nullptr) {
  CComPtr<IZvArray> entries;
  if (const auto point = QueryPlatformExtension<Sink>()) point->FindExtensions(0, method, &entries);

  std::vector<CComPtr<Sink>> handlers;
  for (UINT index = 0; entries && index < entries->GetCount(); ++index) {
    CComPtr<IExtensionEntry> entry;
    if (FAILED(entries->GetInterfaceAt(index, IID_PPV_ARGS(&entry)))) break;
    CComPtr<Sink> handler;
    if (SUCCEEDED(entry->GetHandler(IID_PPV_ARGS(&handler))) && handler) handlers.push_back(std::move(handler));
  }
  return handlers;
}

// The sinks are collected first, so a handler may subscribe or unsubscribe. Their results are ignored.
template <class Sink, class... Params, class... Args>
void FireEvent(HRESULT (STDMETHODCALLTYPE Sink::*method)(Params...), LPCWSTR name, const Args&... args) {
  for (const auto& handler : CollectExtensionHandlers<Sink>(name)) (handler.Get()->*method)(args...);
}
