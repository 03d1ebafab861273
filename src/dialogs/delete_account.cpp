#include "dialogs/delete_account.h"

#include <wk/login_controls.h>

#include "dialogs/modal_message_box.h"
#include "services/accounts.h"
#include "services/bus_events.h"

namespace {

constexpr wchar_t ReportIdDeleteBoxShown[] = L"{3F1C9A60-58B2-4D7E-A4C1-92E07D5B6A01}";
constexpr wchar_t ReportIdDeleteAccount[] = L"{3F1C9A60-58B2-4D7E-A4C1-92E07D5B6A02}";
constexpr wchar_t ReportIdDeleteAccountAndMessages[] = L"{3F1C9A60-58B2-4D7E-A4C1-92E07D5B6A03}";

AccountDeletion Remove(const CZvStringW& account, DeleteChoice choice) {
  using enum AccountDeletion;
  if (choice == DeleteChoice::Account) {
    FireReport(ReportIdDeleteAccount);
    return SUCCEEDED(RemoveSavedAccount(account)) ? Removed : Kept;
  }
  if (choice == DeleteChoice::AccountAndMessages) {
    FireReport(ReportIdDeleteAccountAndMessages);
    if (IsAccountInUse(account)) return InUse;
    return SUCCEEDED(RemoveSavedAccountAndData(account)) ? RemovedWithMessages : Kept;
  }
  return Kept;
}

}  // namespace

CZvStringW GetAccountToDelete(const DataBag& event) {
  return ReadText(event.Get(WkKey::kItem), &IWkAccountItem::GetText);
}

AccountDeletion DeleteSavedAccount(const DataBag& event, const std::function<DeleteChoice()>& ask) {
  FireReport(ReportIdDeleteBoxShown);
  const DeleteChoice choice = ask();
  const AccountDeletion outcome = Remove(GetAccountToDelete(event), choice);
  event.Set(WkKey::kCancel, outcome == AccountDeletion::Kept || outcome == AccountDeletion::InUse);
  return outcome;
}

AccountDeletion DeleteSavedAccount(const DataBag& event, IWkFrame* owner, CComPtr<IWkWin> form,
                                   CComPtr<IWkWin> password) {
  return DeleteSavedAccount(event, [&] {
    HideControl(form);
    HideControl(password);
    const DeleteChoice choice = CModalMessageBox::ShowDeleteAccountBox(owner, GetAccountToDelete(event));
    ShowControl(form);
    ShowControl(password);
    return choice;
  });
}
