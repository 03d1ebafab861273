// Keeps the sinks that have subscribed, and finds them by their kind and by the names of their methods.
#pragma once

#include <sharekit/core.h>

#include <vector>

namespace host {

class EventBus {
 public:
  // Fails for a kind that the bus does not carry. Subscribing a sink twice changes nothing.
  HRESULT Subscribe(REFIID kind, IUnknown* sink);
  HRESULT Unsubscribe(REFIID kind, IUnknown* sink);
  void Clear();

  // Holds the sinks that are subscribed at this moment.
  HRESULT GetExtensionPoint(REFIID kind, IExtensionPoint** point) const;

 private:
  struct Subscriber {
    IID kind;
    CComPtr<IUnknown> sink;
  };

  std::vector<Subscriber>::iterator Find(REFIID kind, IUnknown* sink);

  std::vector<Subscriber> m_subscribers;
};

}  // namespace host
