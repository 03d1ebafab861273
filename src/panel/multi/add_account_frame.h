// The form in which the user puts one account into the multi-account list, or changes one that is there.
#pragma once

#include <optional>

#include "framework/account_form.h"
#include "framework/login_account_list.h"

class CAddAccountFrame {
 public:
  struct Hooks {
    // The list has an entry more, or one that has changed; by a click on OK, or in some other way.
    Handler<bool> listChanged;
    Handler<bool> openChanged;
  };

  // The list is the panel's; the form appends to it and replaces in it.
  CAddAccountFrame(std::vector<LoginAccount>& accounts, Hooks hooks)
      : m_accounts(accounts), m_hooks(std::move(hooks)) {}

  // False when the panel's layout lacks the form or its account box.
  bool BindControls(IWkFrame* panel);
  void Unbind();

  void ShowForAdd();
  void ShowForEdit(size_t index);
  void FocusAccountBox();

  enum class Outcome { Added, NotAnAccount, NoPassword, Listed, NoRoom };

  // Adds a saved account as the user would, without showing the form; for an empty text, the first that is not listed.
  Outcome AddSavedAccount(const CZvStringW& account);

 private:
  void Reset(CZvStringW account);
  void LoadAccount(const CZvStringW& account);
  void Show();
  void Hide();

  Outcome AddAccount(bool byClick);
  std::optional<CZvStringW> ValidateAccount();
  void DeleteAccount(const DataBag& event);
  void OnPasswordEdited();
  void ShowMessage(LPCWSTR key) const;

  std::vector<LoginAccount>& m_accounts;
  Hooks m_hooks;
  std::optional<size_t> m_editIndex;
  CZvBuffer m_bufSavedPwd;  // Until the user types a password.

  IWkFrame* m_panel = nullptr;  // The owner.
  CComPtr<IWkWin> m_pFrameWin;
  CComPtr<IWkPwdCtrl> m_pPwdCtrl;
  CComPtr<IWkOptionCtrl> m_pOptionCtrl;
  AccountForm m_accountForm{{.loadAccount = {this, &CAddAccountFrame::LoadAccount},
                             .deleteItem = {this, &CAddAccountFrame::DeleteAccount},
                             .enter = [this] { AddAccount(/*byClick=*/false); }},
                            AccountForm::Kind::AddAccount};
  FrameEventBinder<CAddAccountFrame> m_binder{this};
};
