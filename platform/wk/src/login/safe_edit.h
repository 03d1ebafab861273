// The edit that a password is typed into. Its text lives in memory that is wiped, and leaves only as a digest.
#pragma once

#include <wk/login_controls.h>

#include "controls/edit.h"

namespace wk {

class SafeEdit : public Control<IWkSafeEdit, EditElement> {
 public:
  SafeEdit() { m_masked = true; }

  // Empty unless something has been typed.
  CZvBuffer Digest() const;

  STDMETHODIMP SetCueText(LPCWSTR text) override;
  STDMETHODIMP ActivateEdit() override;
  STDMETHODIMP GetPasswordBuffer(IZvBuffer** digest) override { return CComPtr(Digest().GetBuffer()).CopyTo(digest); }
  STDMETHODIMP SetEditFlag(BOOL enabled) override { return EnableWindow(enabled); }
  STDMETHODIMP SetEditValue(int maskLength) override;
  STDMETHODIMP SetPromptMode(BOOL prompting) override { return Change(m_prompting, prompting); }
  STDMETHODIMP_(DWORD) QueryEditState() override { return Buffer().Length(); }

  // A prompting edit has the look of a checked one.
  State CurrentState() const override;
  void OnFocusChanged(bool focused, FocusCause cause) override;
  void OnPresenceChanged() override;

 protected:
  void OnEditing() override;
  void OnTextChanged(bool byUser) override;
  void OnClosing() override;

 private:
  void EndPrompt();

  // The dots stand for a remembered password, and the text behind them means nothing.
  bool m_showsMask = false;
  bool m_prompting = false;
};

}  // namespace wk
