// The saved accounts, in the profile's file "Accounts.dat".
#pragma once

#include <com/object.h>
#include <signdeck/account_service.h>

#include "host/core/bag_store.h"

namespace host {

// Where an account's messages and other local data are kept.
CZvStringW GetAccountFolder(DWORD uin);

class AccountService : public CComObjectRoot<>, public IZvAccountService {
 public:
  using Interfaces = InterfaceMap<IZvAccountService>;

  AccountService();

  // What GetSavedLoginData will give for the account; an empty DataBag forgets it. For the host's own login only.
  HRESULT SetSavedLoginData(DWORD uin, const DataBag& data);

  STDMETHODIMP GetSavedAccountList(IZvArray** records) override;
  STDMETHODIMP GetAccountInfo(LPCWSTR account, IZvData** record) override;
  STDMETHODIMP SaveAccountRecord(DWORD uin, IZvData* record) override;
  STDMETHODIMP RemoveSavedAccount(LPCWSTR account, BOOL withLocalData) override;
  STDMETHODIMP GetAutoLoginAccount(IZvData** record) override;
  STDMETHODIMP ClearAutoLoginAccount() override;
  STDMETHODIMP GetSavedLoginData(LPCWSTR account, IZvData** data) override;
  STDMETHODIMP SyncAccounts() override;

 private:
  HRESULT Change(const std::function<void(const DataBag&)>& change);

  BagStore m_store;
};

}  // namespace host
