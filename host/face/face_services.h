// What face login asks of its host: two questions to the user, and a place for the password that was checked.
#pragma once

#include <com/object.h>
#include <signdeck/face_login.h>
#include <signhub/login_keeper.h>

#include "host/core/platform.h"

namespace host {

class FaceServices : public CComObjectRoot<>,
                     public IAgreementDialog,
                     public IAccountDeleteDialog,
                     public ISSOLoginKeeper {
 public:
  using Interfaces = InterfaceMap<IAgreementDialog, IAccountDeleteDialog, ISSOLoginKeeper>;

  static void RegisterWith(const Platform& platform);

  explicit FaceServices(AccountService& accounts) : m_accounts(&accounts) {}

  STDMETHODIMP Run(LPCWSTR title, LPCWSTR content, POINT, HWND owner) override;
  STDMETHODIMP Ask(IWkFrame* owner, BOOL offerMessages, LPCWSTR account, DeleteChoice* choice) override;
  STDMETHODIMP RememberLogin(LPCWSTR account, IZvBuffer* digest) override;

 private:
  CComPtr<AccountService> m_accounts;
};

}  // namespace host
