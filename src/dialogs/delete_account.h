// What the delete mark of an account in a drop-down list does.
#pragma once

#include <sharekit/data_bag.h>
#include <signdeck/dialogs.h>

#include <functional>

enum class AccountDeletion {
  Kept,
  InUse,  // Its messages cannot be deleted while it is signed in. The caller tells the user.
  Removed,
  RemovedWithMessages,
};

// The account that a WkEvent::kComboDeleteItem is about.
CZvStringW GetAccountToDelete(const DataBag& event);

// Removes what the user answers to `ask`, and answers the event.
AccountDeletion DeleteSavedAccount(const DataBag& event, const std::function<DeleteChoice()>& ask);

// Asks in a box over the owner, with the form and its password control hidden meanwhile.
AccountDeletion DeleteSavedAccount(const DataBag& event, IWkFrame* owner, CComPtr<IWkWin> form,
                                   CComPtr<IWkWin> password);
