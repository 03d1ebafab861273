// The accounts that the host remembers, and those that its running clients are signed in with.
#pragma once

#include <basekit/contact.h>
#include <sharekit/data_bag.h>

// The online status of an account that has not chosen another.
inline constexpr WORD kStatusOnline = 10;

namespace AccountRecord {
inline constexpr Key<CZvStringW> kAccountValue{L"strAccountValue"};
inline constexpr Key<DWORD> kUin{L"dwAccoutUin"};
inline constexpr Key<AccountType> kAccountType{L"cAccountType"};
inline constexpr Key<CZvStringW> kNickName{L"strNickName"};
inline constexpr Key<CZvStringW> kHeadFile{L"strHeadFile"};
inline constexpr Key<WORD> kState{L"wState"};
inline constexpr Key<bool> kIsMember{L"IsMember"};
inline constexpr Key<bool> kAutoLogin{L"bAutoLogin"};
inline constexpr Key<bool> kSuccessLandsLastTime{L"bSuccessLandsLastTime"};
inline constexpr Key<DWORD> kAccountMode{L"dwAccountMode"};
}  // namespace AccountRecord

namespace SavedLoginData {
inline constexpr Key<CZvBuffer> kSavedPassword{L"bufSavedPassword"};
inline constexpr Key<CZvBuffer> kSavedHashOne{L"bufSavedHashOne"};
}  // namespace SavedLoginData

// The text that a record's account is known by: its number or its e-mail address. Empty without a record.
inline CZvStringW GetAccountString(const DataBag& record) {
  const bool isNumber = record.Get(AccountRecord::kAccountType) == AccountType::Number;
  return isNumber ? Format(L"%lu", record.Get(AccountRecord::kUin)) : record.Get(AccountRecord::kAccountValue);
}

// Records come out as copies. A getter fails when there is nothing to give.
struct IZvAccountService : IUnknown {
  // The account of the latest login comes first.
  STDMETHOD(GetSavedAccountList)(IZvArray** records) = 0;
  STDMETHOD(GetAccountInfo)(LPCWSTR account, IZvData** record) = 0;
  // Merges into the stored record. Only one account has the last-login mark, and only one signs in automatically.
  STDMETHOD(SaveAccountRecord)(DWORD uin, IZvData* record) = 0;
  STDMETHOD(RemoveSavedAccount)(LPCWSTR account, BOOL withLocalData) = 0;
  STDMETHOD(GetAutoLoginAccount)(IZvData** record) = 0;
  STDMETHOD(ClearAutoLoginAccount)() = 0;
  STDMETHOD(GetSavedLoginData)(LPCWSTR account, IZvData** data) = 0;
  // Writes whatever an earlier call could not, and takes in what other processes have saved.
  STDMETHOD(SyncAccounts)() = 0;
};
COM_UUID(IZvAccountService, "a34f6d18-9c05-4e72-b1d9-7e28c6f04221");

// No further client may sign in once this many are running.
inline constexpr DWORD kMaxClientInstances = 10;

struct IZvInstanceService : IUnknown {
  // The account is given by its text, or by its number when the text is null.
  STDMETHOD(IsAccountLoggedIn)(LPCWSTR account, DWORD uin, BOOL* loggedIn, DWORD* runningInstances) = 0;
};
COM_UUID(IZvInstanceService, "a34f6d18-9c05-4e72-b1d9-7e28c6f04222");
