#include "services/accounts.h"

#include <basekit/account.h>
#include <sharekit/convert.h>
#include <sharekit/system.h>

namespace {

template <class Method, class... Args>
HRESULT Call(Method method, Args... args) {
  const auto service = QueryAccountService();
  return service ? (service.Get()->*method)(args...) : E_FAIL;
}

template <class Result, class Method, class... Args>
Result Fetch(Method method, Args... args) {
  Result result;
  Call(method, args..., &result);
  return result;
}

}  // namespace

DataArray GetSavedAccountList() { return Fetch<DataArray>(&IZvAccountService::GetSavedAccountList); }

DataBag GetAccountInfo(const CZvStringW& account) {
  return Fetch<DataBag>(&IZvAccountService::GetAccountInfo, account.c_str());
}

DataBag GetSavedLoginData(const CZvStringW& account) {
  return Fetch<DataBag>(&IZvAccountService::GetSavedLoginData, account.c_str());
}

DataBag GetAutoLoginAccount() { return Fetch<DataBag>(&IZvAccountService::GetAutoLoginAccount); }

HRESULT SaveAccountRecord(DWORD uin, const DataBag& record) {
  return Call(&IZvAccountService::SaveAccountRecord, uin, record);
}

HRESULT RemoveSavedAccount(const CZvStringW& account) {
  return Call(&IZvAccountService::RemoveSavedAccount, account.c_str(), /*withLocalData=*/FALSE);
}

HRESULT RemoveSavedAccountAndData(const CZvStringW& account) {
  return Call(&IZvAccountService::RemoveSavedAccount, account.c_str(), /*withLocalData=*/TRUE);
}

HRESULT ClearAutoLoginAccount() { return Call(&IZvAccountService::ClearAutoLoginAccount); }

bool IsAccountInUse(const CZvStringW& account, DWORD* runningInstances) {
  const DWORD uin = Util::Misc::IsEmailAccount(account) ? GetAccountInfo(account).Get(AccountRecord::kUin)
                                                        : Util::Convert::StringToDWord(account).value_or(0);
  const auto instances = QueryInstanceService();
  if (!instances) return true;

  BOOL isLoggedIn = FALSE;
  DWORD running = 0;
  instances->IsAccountLoggedIn(uin != 0 ? nullptr : account.c_str(), uin, &isLoggedIn, &running);
  if (runningInstances) *runningInstances = running;
  return isLoggedIn;
}

DataBag BuildLastLoginState() {
  for (const DataBag& record : GetSavedAccountList().Bags()) {
    if (record.Get(AccountRecord::kSuccessLandsLastTime)) {
      return record.Clone().Set(kAnotherProgress, Util::Sys::IsAnotherSameProcessRunning());
    }
  }
  return {};
}
