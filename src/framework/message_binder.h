// Routes the messages that pass through a frame to an object's handlers:
//
//   FrameMessageBinder<CFoo> m_messages{this};
//   m_messages.AttachSink(frame);
//   m_messages.Register(edit, WkMessage::KeyDown, &CFoo::OnEditKey);
//
// A handler is a member function or a lambda, and takes the tagBaseArg or nothing. One that returns a bool ends the
// message's way with true. Everything is forgotten when an attached frame closes.
#pragma once

#include <map>
#include <vector>

#include "framework/bound_handler.h"
#include "framework/frame_sinks.h"

class MessageBindings {
 public:
  using FullHandler = Handler<tagBaseArg*, BOOL*, LRESULT*>;

  MessageBindings() = default;
  ~MessageBindings() { UnbindAll(); }

  // E_FAIL for null.
  HRESULT AttachSink(IWkElement* frame);
  // The sender is an attached frame or an element in it. Replaces the handler that this message of the sender had.
  void RegisterFull(IWkElement* sender, WkMessage id, FullHandler handler);
  void UnbindAll();

 private:
  HRESULT Dispatch(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result);

  std::map<std::pair<IWkElement*, WkMessage>, FullHandler> m_handlers;
  std::vector<CComPtr<IWkElement>> m_frames;
  DelegateHolder<IWkFrameNotifySink> m_messageSink{{{this, &MessageBindings::Dispatch}, {}}};
  DelegateHolder<IWkElementSink> m_elementSink{{[this](IWkElement*) { UnbindAll(); }}};
};

template <class Owner>
class FrameMessageBinder : public MessageBindings {
 public:
  explicit FrameMessageBinder(Owner* owner) : m_owner(owner) {}

  template <class Function>
  void Register(IWkElement* sender, WkMessage id, Function handler) {
    RegisterFull(sender, id, [owner = m_owner, handler](tagBaseArg* message, [[maybe_unused]] BOOL* handled, LRESULT*) {
      if constexpr (std::is_same_v<decltype(CallBoundHandler(owner, handler, *message)), bool>) {
        if (CallBoundHandler(owner, handler, *message)) *handled = TRUE;
      } else {
        CallBoundHandler(owner, handler, *message);
      }
    });
  }

 private:
  Owner* m_owner;
};
