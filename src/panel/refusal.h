// Why an account cannot sign in beside the clients that are running.
#pragma once

#include <sharekit/fmt_string.h>
#include <signdeck/login_data.h>

#include <optional>

#include "services/accounts.h"
#include "services/resources.h"

inline CZvStringW FormatAlreadySignedIn(const CZvStringW& account) {
  return CFmtString().PropertyStr(L"ACCOUNT", account).DoFormat(LoadPlatformString(L"Signdeck_TheSameAccount"));
}

struct LoginRefusal {
  LoginResult code;  // What the client's login would end with, had it been started.
  CZvStringW text;   // What to tell the user.
};

// Nothing when the account may sign in.
inline std::optional<LoginRefusal> FindLoginRefusal(const CZvStringW& account) {
  DWORD instances = 0;
  if (IsAccountInUse(account, &instances)) return {{LoginResult::AlreadyLoggedIn, FormatAlreadySignedIn(account)}};
  if (instances < kMaxClientInstances) return std::nullopt;
  return {{LoginResult::Refused, LoadPlatformString(L"Signdeck_ExceedAppNum")}};
}
