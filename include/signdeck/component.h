// The life of a class that the host keeps as a service.
#pragma once

#include <com/guid.h>

// The host calls Initialize once after creating the object and Uninitialize before its last release.
struct IComponentLifetime : IDispatch {
  STDMETHOD(Initialize)() = 0;
  STDMETHOD(Uninitialize)() = 0;
};
COM_UUID(IComponentLifetime, "a34f6d18-9c05-4e72-b1d9-7e28c6f04201");

// A class that listens on the event bus and leaves the subscribing to the host.
struct IComponentSinks : IComponentLifetime {
  // E_NOINTERFACE for a kind of sink that it does not have.
  STDMETHOD(GetEventSink)(REFIID kind, DWORD reserved1, DWORD reserved2, IUnknown** sink) = 0;
};
COM_UUID(IComponentSinks, "a34f6d18-9c05-4e72-b1d9-7e28c6f042a5");
