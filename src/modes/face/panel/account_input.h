// The form of an enrolment: the account, its password and its online status, and the user's two consents. The panel
// binds its OK and Cancel buttons.
#pragma once

#include "framework/account_form.h"

class CFaceAccountInput {
 public:
  // Builds the form in the owner, which is not counted.
  void Attach(IWkFrame* owner);
  void Detach();
  // Null until the form is built.
  IWkFrame* GetFrame() const { return m_frame; }

  // Readies the form for a new enrolment.
  void Begin(const CZvStringW& account);
  void EnableInputControls(bool enable);
  // Enter, with the focus on the given element.
  void OnEnter(IWkElement* focus) const;
  void ClearPassword() const;
  void CloseTips() const;
  // Narrows the account list to the saved accounts that are enrolled.
  void RefreshEnrolledAccounts();

  CZvStringW GetAccount() const { return m_form.Text(); }
  std::optional<WORD> GetStatus() const;
  // The password's digest when account and password are filled in; otherwise points out what is missing.
  std::optional<CZvBuffer> Validate();

 private:
  void LoadAccountLoginData(const CZvStringW& account);
  void OnAccountItemDelete(const DataBag& event);
  void OnRememberChanged();
  void OnAgreeChanged();
  void OnAgreementLink();
  void UpdateOkButton() const;

  IWkFrame* m_owner = nullptr;
  bool m_enabled = true;
  CComPtr<IWkFrame> m_frame;
  CComPtr<IWkPwdCtrl> m_password;
  CComPtr<IWkOptionCtrl> m_status;
  CComPtr<IWkCheckable> m_remember, m_agree;
  CComPtr<IWkTextLabel> m_agreementLink;
  CComPtr<IWkButton> m_ok;
  AccountForm m_form{{.loadAccount = {this, &CFaceAccountInput::LoadAccountLoginData},
                      .deleteItem = {this, &CFaceAccountInput::OnAccountItemDelete}}};
  FrameEventBinder<CFaceAccountInput> m_events{this};
};
