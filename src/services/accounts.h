// The host's saved accounts. Without the account service a lookup comes back empty and a change fails.
#pragma once

#include <signdeck/account_service.h>

#include <sharekit/core.h>

inline CComPtr<IZvAccountService> QueryAccountService() { return QueryPlatformService<IZvAccountService>(); }
inline CComPtr<IZvInstanceService> QueryInstanceService() { return QueryPlatformService<IZvInstanceService>(); }

DataArray GetSavedAccountList();
DataBag GetAccountInfo(const CZvStringW& account);
DataBag GetSavedLoginData(const CZvStringW& account);
DataBag GetAutoLoginAccount();

HRESULT SaveAccountRecord(DWORD uin, const DataBag& record);
HRESULT RemoveSavedAccount(const CZvStringW& account);
HRESULT RemoveSavedAccountAndData(const CZvStringW& account);
HRESULT ClearAutoLoginAccount();

// An account counts as in use when the running clients cannot be asked.
bool IsAccountInUse(const CZvStringW& account, DWORD* runningInstances = nullptr);

// Whether another process of the client is running.
inline constexpr Key<bool> kAnotherProgress{L"bAnotherProgress"};

// A copy of the record of the last successful login, with kAnotherProgress added; empty when there was none.
DataBag BuildLastLoginState();
