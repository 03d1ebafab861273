// What a login form takes over from a saved account.
#pragma once

#include <basekit/account.h>
#include <signdeck/login_data.h>

#include "services/accounts.h"

// The status of the account's last login; online for a missing record or a value that is no status.
inline WORD GetSavedStatus(const DataBag& record) {
  const WORD status = record.Get(AccountRecord::kState, kStatusOnline);
  return Util::Misc::IsStatusLegal(status) ? status : kStatusOnline;
}

inline bool IsSavedPasswordRecord(const CZvBuffer& password) { return password.GetSize() > kPasswordDigestSize; }

struct RememberedPassword {
  bool remembered;  // The user asked for it, even if what was saved is of no use.
  CZvBuffer record;
};

// A bare digest does not count as a saved password, and leaves the record empty.
inline RememberedPassword ReadRememberedPassword(const CZvStringW& account) {
  const CZvBuffer saved = GetSavedLoginData(account).Get(SavedLoginData::kSavedPassword);
  return {!saved.IsEmpty(), IsSavedPasswordRecord(saved) ? saved : CZvBuffer()};
}
