#include "framework/message_binder.h"

#include "framework/controls.h"

HRESULT MessageBindings::AttachSink(IWkElement* frame) {
  const CComQIPtr<IWkFrameNotify> notify = frame;
  if (!notify) return E_FAIL;
  frame->AddElementSink(m_elementSink.Get());
  m_frames.emplace_back(frame);
  return notify->AddSink(m_messageSink.Get());
}

void MessageBindings::RegisterFull(IWkElement* sender, WkMessage id, FullHandler handler) {
  m_handlers[{sender, id}] = std::move(handler);
}

void MessageBindings::UnbindAll() {
  m_handlers.clear();
  for (const auto& frame : std::exchange(m_frames, {})) {
    CallIfPresent(CComQIPtr<IWkFrameNotify>(frame), &IWkFrameNotify::RemoveSink, m_messageSink.Get());
    frame->RemoveElementSink(m_elementSink.Get());
  }
}

HRESULT MessageBindings::Dispatch(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) {
  const auto found = m_handlers.find({sender, message->id});
  return found == m_handlers.end() ? S_OK : found->second(message, handled, result);
}
