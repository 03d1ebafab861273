// The password field of the login window, whose edit lives in the process that will sign in.
//
// That process's window lies on the field only while the user is in it. At all other times the field's own edit, which
// takes no input, shows the same number of dots, so the field fades, flips and is covered like any other element. Keys
// that arrive while there is no such process are dropped.
#pragma once

#include <sharekit/timer.h>

#include <memory>

#include "login/password_control.h"
#include "login/remote_edit.h"

namespace wk {

class PasswordProxy : public PasswordControl, public IWkPwdHost, public IWkFrameNotifySink, public IZvAsyncCallback {
 public:
  using Interfaces = Control::Interfaces::With<IWkPwdHost, IWkFrameNotifySink, IZvAsyncCallback>;

  STDMETHODIMP SetClientWindow(HWND window) override;
  using PasswordControl::SetFocus;
  STDMETHODIMP SetFocus() override;
  STDMETHODIMP ShowMask(int length) override;
  STDMETHODIMP GetFilledFlag(BOOL* filled) override;

  // Watches the messages of its window.
  STDMETHODIMP OnFrameNotify(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) override;
  STDMETHODIMP OnFrameNotified(IWkElement*, tagBaseArg*, BOOL*, LRESULT*) override { return S_OK; }
  STDMETHODIMP OnAsyncCallback(UINT id) override;

  State CurrentState() const override;
  void OnFocusChanged(bool focused, FocusCause cause) override;
  void OnPresenceChanged() override;
  bool WantsFocusRing() const override { return false; }

 private:
  void OnOpened() override;
  void OnClosing() override;
  Element& FocusTarget() override { return *this; }
  void Prompt() override;

  bool CanBeTypedIn() const;
  // Gives the keyboard to the other process, or withdraws that process's window, as the focus demands.
  void Settle();
  void SettleSoon();
  // Hands the keyboard on when a key comes while a click is awaited; true when the edit has the key.
  bool PassOnFirstKey(const tagBaseArg& key);
  void OnRemoteEdited();

  // Shared, because a request to the other process lets messages in that may replace it.
  std::shared_ptr<RemoteEdit> m_remote;
  ScopedTimer m_clickWait;
  int m_maskLength = 0;
  bool m_remoteEnabled = true;
  bool m_promptPending = false;
  bool m_selectAllPending = false;
};

}  // namespace wk
