#include "framework/event_binder.h"

#include <algorithm>

#include "framework/controls.h"

bool EventBindings::BindFull(IWkElement* control, UINT eventId, FullHandler handler) {
  const CComQIPtr<IWkEventSource> source = control;
  if (!source || FAILED(source->AddListener(eventId, m_listener.Get()))) return false;
  control->AddElementSink(m_elementSink.Get());
  m_handlers[{control, eventId}] = std::move(handler);
  if (std::ranges::count(m_controls, control, &CComPtr<IWkElement>::Get) == 0) m_controls.emplace_back(control);
  return true;
}

void EventBindings::DetachSink(IWkElement* control) {
  const CComPtr<IWkElement> keepAlive = control;
  if (std::erase_if(m_controls, [=](IWkElement* bound) { return bound == control; }) == 0) return;
  std::erase_if(m_handlers, [=](const auto& entry) { return entry.first.first == control; });
  control->RemoveElementSink(m_elementSink.Get());
  CallIfPresent(CComQIPtr<IWkEventSource>(control), &IWkEventSource::RemoveListener, m_listener.Get());
}

void EventBindings::UnbindAll() {
  // The copy keeps the controls to the end: one of them may be the owner itself.
  for (const auto& control : std::vector(m_controls)) DetachSink(control);
}

void EventBindings::Dispatch(UINT eventId, IWkElement* sender, IZvData* data) {
  const auto found = m_handlers.find({sender, eventId});
  if (found == m_handlers.end()) return;
  const FullHandler handler = found->second;
  handler(eventId, sender, data);
}
