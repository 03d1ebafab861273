// The form in which a remembered password is stored: its digest, encrypted by Windows for this user and this account.
#pragma once

#include "host/core/account_service.h"

namespace host {

// False when the store could not be written.
bool RememberPassword(AccountService& accounts, DWORD uin, ByteSpan digest);
bool ForgetPassword(AccountService& accounts, DWORD uin);

// Empty for a record that is damaged, or another user's, or another account's.
CZvBuffer UnprotectDigest(DWORD uin, ByteSpan record);

}  // namespace host
