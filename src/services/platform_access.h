// Reaching the host's platform core. Nothing is kept between calls, and without a core everything comes back empty.
#pragma once

#include <sharekit/core.h>
#include <sharekit/named_event.h>
#include <sharekit/string.h>

// An object that the host implements; its class id is the id of its interface.
template <class Interface>
CComPtr<Interface> CreatePlatformObject() {
  CComPtr<Interface> object;
  if (const auto core = Util::Core::GetPlatformCore()) core->CreateObject(__uuidof(Interface), IID_PPV_ARGS(&object));
  return object;
}

template <class Sink>
bool SubscribePlatformEvent(Sink* sink) {
  const auto core = Util::Core::GetPlatformCore();
  return core && SUCCEEDED(core->Subscribe(__uuidof(Sink), GUID_NULL, 0, sink));
}

template <class Sink>
bool UnsubscribePlatformEvent(Sink* sink) {
  const auto core = Util::Core::GetPlatformCore();
  return core && SUCCEEDED(core->Unsubscribe(__uuidof(Sink), sink));
}

inline CZvStringW GetPlatformLayoutRoot() { return ReadText(Util::Core::GetPlatformCore(), &IZvCore::GetLayoutRoot); }
