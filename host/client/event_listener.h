// Lets a function listen to an event of an element, until the element is closed.
#pragma once

#include <com/object.h>
#include <wk/frame.h>

#include <functional>

namespace host {

class EventListener : public CComObjectRoot<>, public IWkEventListener {
 public:
  using Interfaces = InterfaceMap<IWkEventListener>;
  using Handler = std::function<void(const DataBag& data)>;

  explicit EventListener(Handler handler) : m_handler(std::move(handler)) {}

  STDMETHODIMP OnEvent(UINT, IWkElement*, IZvData* data) override {
    m_handler(data);
    return S_OK;
  }

 private:
  Handler m_handler;
};

// Does nothing for a null element.
inline void Listen(IWkElement* element, UINT eventId, EventListener::Handler handler) {
  if (const CComQIPtr<IWkEventSource> source{element}) {
    source->AddListener(eventId, CreateComObject<EventListener>(std::move(handler)));
  }
}

}  // namespace host
