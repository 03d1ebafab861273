// An element's events and frame messages.

#include "core/element.h"
#include "core/unique_list.h"
#include "window/window.h"

namespace wk {

STDMETHODIMP Element::AddListener(UINT eventId, IWkEventListener* listener) {
  if (!listener) return E_POINTER;
  if (!Has(m_listeners, {eventId, listener})) m_listeners.push_back({eventId, listener});
  return S_OK;
}

STDMETHODIMP Element::RemoveListener(IWkEventListener* listener) {
  const std::vector<Listener> releasedLast = m_listeners;
  return std::erase_if(m_listeners, [&](const Listener& each) { return each.listener == listener; }) ? S_OK : S_FALSE;
}

STDMETHODIMP Element::RaiseEvent(UINT eventId, IZvData* data) {
  const Ref<Element> keep(this);
  CallEach(m_listeners, [&](const Listener& each) {
    if (each.eventId == eventId) each.listener->OnEvent(eventId, Outer(), data);
  });
  if (eventId == WkEvent::kDialogOpened && !IsTopLevel() && m_window && m_window->Root()) {
    m_window->Root()->RaiseEvent(eventId, data);
  }
  return S_OK;
}

void Element::Raise(UINT eventId, const DataBag& bag) { RaiseEvent(eventId, bag); }

STDMETHODIMP Element::AddSink(IWkFrameNotifySink* sink) { return AddOnce(m_sinks, sink); }

STDMETHODIMP Element::RemoveSink(IWkFrameNotifySink* sink) { return Remove(m_sinks, sink); }

bool Element::Send(tagBaseArg message, LRESULT* result) {
  const Ref<Element> sender(this);
  BOOL handled = FALSE;
  LRESULT answer = 0;
  for (Ref<Element> stop = this; stop && stop->IsOpen() && !handled; stop = stop->Container()) {
    stop->Deliver(Outer(), message, handled, answer);
  }
  if (result) *result = answer;
  return handled;
}

void Element::Deliver(IWkElement* sender, tagBaseArg& message, BOOL& handled, LRESULT& result) {
  const Ref<Element> keep(this);
  const auto tellSinks = [&](auto method) {
    CallEach(m_sinks, [&](IWkFrameNotifySink* sink) {
      if (!handled) (sink->*method)(sender, &message, &handled, &result);
    });
  };
  tellSinks(&IWkFrameNotifySink::OnFrameNotify);
  if (const CComQIPtr<IWkMsgHandler> handler(Outer()); handler && !handled && IsOpen()) {
    handler->OnFrameMessage(sender, &message, &handled, &result);
  }
  tellSinks(&IWkFrameNotifySink::OnFrameNotified);
}

STDMETHODIMP Element::OnFrameMessage(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT*) {
  if (!message || !handled) return E_POINTER;
  if (sender != Outer()) return S_OK;

  if (message->id == WkMessage::CloseRequest) {
    *handled = TRUE;
    if (IsOpen()) Ref<Element>(this)->Outer()->Close();
  } else if (message->id == WkMessage::Escape && m_windowKind == WindowKind::Main) {
    *handled = TRUE;
    Send({.id = WkMessage::CloseRequest});
  }
  return S_OK;
}

}  // namespace wk
