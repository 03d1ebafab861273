// Why an account cannot sign in beside the clients that are running.
#pragma once

#include <sharekit/fmt_string.h>

#include <optional>

#include "services/accounts.h"
#include "services/resources.h"

inline CZvStringW FormatAlreadySignedIn(const CZvStringW& account) {
  return CFmtString().PropertyStr(L"ACCOUNT", account).DoFormat(LoadPlatformString(L"Signdeck_TheSameAccount"));
}

// What to tell the user; nothing when the account may sign in.
inline std::optional<CZvStringW> FindLoginRefusal(const CZvStringW& account) {
  DWORD instances = 0;
  if (IsAccountInUse(account, &instances)) return FormatAlreadySignedIn(account);
  if (instances >= kMaxClientInstances) return LoadPlatformString(L"Signdeck_ExceedAppNum");
  return std::nullopt;
}
