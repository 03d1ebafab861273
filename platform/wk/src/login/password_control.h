// The password field in its local form: a frame around a safe edit of this process.
#pragma once

#include "login/safe_edit.h"

namespace wk {

class PasswordControl : public Control<IWkPwdCtrl> {
 public:
  HRESULT FinalConstruct();

  STDMETHODIMP SetFocus() override;
  STDMETHODIMP SetFocus(BOOL prompt) override;
  STDMETHODIMP Activate(BOOL active) override;
  STDMETHODIMP Clear() override { return ShowMask(0); }
  STDMETHODIMP ShowMask(int length) override { return m_edit->SetEditValue(length); }
  STDMETHODIMP GetFilledFlag(BOOL* filled) override { return ReturnValue(filled, m_edit->QueryEditState() > 0); }
  STDMETHODIMP GetPasswordData(IZvBuffer** data) override;

  State CurrentState() const override;
  bool OnMouseDown(POINT point, bool doubleClick) override;

 protected:
  void OnOpened() override { m_edit->Open(this); }
  // The element that has the window's focus while the user is in the field.
  virtual Element& FocusTarget() { return *m_edit; }
  // Asks for the password in a bubble.
  virtual void Prompt();
  bool HoldsFocus() const;

  Ref<SafeEdit> m_edit;

 private:
  class InnerEdit;
};

}  // namespace wk
