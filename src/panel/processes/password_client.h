// The window in which the user really types the password. It belongs to the spare, so that the password is only ever
// in the process that signs in; the panel's password control lays it over itself and drives it by messages.
#pragma once

#include <wk/login_controls.h>

#include "framework/event_binder.h"
#include "framework/message_binder.h"
#include "services/timers.h"

class COPPwdClient {
 public:
  COPPwdClient() = default;
  ~COPPwdClient() { Destroy(); }

  // Makes the window and announces it to the panel.
  void Create();
  void Destroy();

  // The digest of what has been typed.
  CZvBuffer GetPasswordBuffer() const;
  // Leaves the slot alone when a newer spare has taken it.
  void ReleaseIpcSlot() const;

 private:
  enum class Async { ShowEmptyTip = 2 };

  HRESULT OnPeerRequest(tagBaseArg* message, BOOL* handled, LRESULT* result);
  void OnEditKey(const tagBaseArg& message);
  void OnEditChanged();
  void PromptPwdEmpty();
  void OnAsyncCallback(Async);

  CComPtr<IWkFrame> m_frame;
  CComPtr<IWkSafeEdit> m_edit;
  bool m_notifyChanges = true;
  FrameMessageBinder<COPPwdClient> m_messages{this};
  FrameEventBinder<COPPwdClient> m_events{this};
  AsyncCallbacks<Async> m_async{this, &COPPwdClient::OnAsyncCallback};
};
