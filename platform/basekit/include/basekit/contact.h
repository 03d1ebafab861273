// Who is signed in in this process. Before a login, and for any other number, the answers are empty.
#pragma once

#include <basekit/api.h>
#include <sharekit/string.h>

enum class AccountType : BYTE { Email = 0, Number = 1 };

namespace Util::Contact {

inline constexpr DWORD kMemberFlag = 4;

struct Self {
  DWORD uin = 0;
  AccountType type = AccountType::Number;
  CZvStringW publicName;
  DWORD flags = 0;
};

// The host's login calls this before it reports a success.
BASEKIT_API void SetSelf(Self self);

BASEKIT_API DWORD GetSelfUin();
BASEKIT_API CZvStringW GetPublicName(DWORD uin);
BASEKIT_API bool IsFlagValid(DWORD uin, DWORD flag);

}  // namespace Util::Contact

namespace Util::Account {
// Whether the user signed in with the number or with an address.
BASEKIT_API AccountType GetAccountType(DWORD uin);
}  // namespace Util::Account
