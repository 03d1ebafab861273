// What a panel and its login processes know of each other: the role of this process, the record that carries the
// accounts, and a state byte for each account.
#pragma once

#include <fwbase/api.h>
#include <sharekit/string.h>

#include <cstddef>
#include <optional>

enum LoginStateBits : BYTE {
  LoginState_Running = 0,
  LoginState_Succeeded = 1,
  LoginState_Cancelled = 2,
  LoginState_Failed = 4,
  LoginState_NoCancel = 8,
  LoginState_Reported = LoginState_Succeeded | LoginState_Cancelled | LoginState_Failed,
};

// Three groups of the same fields. They are no array, as each field has its natural alignment in the whole record.
struct sMultiAccountLoginInfo {
  static constexpr size_t kGroups = 3;
  using Account = wchar_t[128];
  using Digest = BYTE[16];

  struct Group {
    Account& account;
    BOOL& hasDigest;
    Digest& digest;
    WORD& status;
  };

  // The index is below kGroups.
  Group At(size_t index) {
    if (index == 0) return {account0, hasDigest0, digest0, status0};
    if (index == 1) return {account1, hasDigest1, digest1, status1};
    return {account2, hasDigest2, digest2, status2};
  }

  Account account0;
  BOOL hasDigest0;
  Digest digest0;
  WORD status0;

  Account account1;
  BOOL hasDigest1;
  Digest digest1;
  WORD status1;

  Account account2;
  BOOL hasDigest2;
  Digest digest2;
  WORD status2;
};
static_assert(sizeof(sMultiAccountLoginInfo) == 840 && offsetof(sMultiAccountLoginInfo, account1) == 278 &&
              offsetof(sMultiAccountLoginInfo, hasDigest2) == 816);

namespace Util::MultiLogin {

// The three fields of the "/MLogin:" argument.
struct Info {
  CZvStringW mappingName;
  int mappingLength = 0;
  DWORD index = 0;

  bool operator==(const Info&) const = default;
};

// What this process was started with; the host sets it before it loads the panel. Empty in a panel process.
FWBASE_API void SetMultiLoginInfo(std::optional<Info> info);
FWBASE_API std::optional<Info> GetMultiLoginInfo();

FWBASE_API void SetIfLoginProcess(bool isLoginProcess);
FWBASE_API bool GetIfLoginProcess();

// Whether the login of this process is a single panel's. A spare learns that with its login, long after it was started.
FWBASE_API void SetIfSingleLogin(bool isSingleLogin);
FWBASE_API bool GetIfSingleLogin();

// Joins the processes that use this name, and lets go of all that was shared under the previous one.
FWBASE_API void SetCurMappingName(std::wstring_view name);

// The length to pass to the reader; 0 on failure. The record stays until the mapping name changes.
FWBASE_API int WriteMultiLoginDataToFileMapping(std::wstring_view name, const sMultiAccountLoginInfo& record);
// The account texts come out terminated, whatever the mapping holds. A failure leaves the record alone.
FWBASE_API bool ReadMultiLoginDataToFileMapping(std::wstring_view name, int length, sMultiAccountLoginInfo& record);
// For a login process that has taken its digest.
FWBASE_API void WipeMultiLoginDigest(std::wstring_view name, DWORD index);

// Adds bits to an account's state; LoginState_Running starts it afresh.
FWBASE_API void MarkLoginState(DWORD index, BYTE bits);
// Overwrites it.
FWBASE_API void SetFLoginState(DWORD index, BYTE state);
FWBASE_API BYTE GetFLoginState(DWORD index);

}  // namespace Util::MultiLogin

namespace Util::SSOLogin {
// What follows "SSOLogin" on the command line of a client that another program has started for its own account.
FWBASE_API std::optional<CZvStringW> GetSSOLoginInfo();
}  // namespace Util::SSOLogin
