// Routes the events of controls to an object's handlers:
//
//   FrameEventBinder<CFoo> m_events{this};
//   m_events.Bind(FindChildControl(this, L"Ok_Btn"), WkEvent::kClick, &CFoo::OnOk);
//
// A handler is a member function or a lambda, and takes the event's DataBag or nothing. It may bind, unbind, close its
// window or destroy the owner. A control is held until it closes or is unbound.
#pragma once

#include <map>
#include <vector>

#include "framework/bound_handler.h"
#include "framework/frame_sinks.h"

class EventBindings {
 public:
  using FullHandler = std::function<void(UINT eventId, IWkElement* sender, const DataBag& data)>;

  EventBindings() = default;
  ~EventBindings() { UnbindAll(); }

  // Replaces the handler that this event of the control had. False for a control that is null or refuses to be heard.
  bool BindFull(IWkElement* control, UINT eventId, FullHandler handler);
  void DetachSink(IWkElement* control);
  void UnbindAll();

 private:
  void Dispatch(UINT eventId, IWkElement* sender, IZvData* data);

  std::map<std::pair<IWkElement*, UINT>, FullHandler> m_handlers;
  std::vector<CComPtr<IWkElement>> m_controls;
  DelegateHolder<IWkEventListener> m_listener{{.onEvent = {this, &EventBindings::Dispatch}}};
  DelegateHolder<IWkElementSink> m_elementSink{{.onElementClosed = {this, &EventBindings::DetachSink}}};
};

template <class Owner>
class FrameEventBinder : public EventBindings {
 public:
  explicit FrameEventBinder(Owner* owner) : m_owner(owner) {}

  template <class Function>
  bool Bind(IWkElement* control, UINT eventId, Function handler) {
    return BindFull(control, eventId, [owner = m_owner, handler](UINT, IWkElement*, const DataBag& data) {
      CallBoundHandler(owner, handler, data);
    });
  }

 private:
  Owner* m_owner;
};
