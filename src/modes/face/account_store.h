// What face login keeps between runs, in the panel's section of the configuration: two switches, the enrolled accounts
// and the id of the installation. Without the configuration service nothing is enrolled and nothing can be.
#pragma once

#include <sharekit/string.h>

#include <optional>
#include <vector>

// The user has chosen to sign in by face.
bool GetIfFaceLogin();
void SetIfFaceLogin(bool value);

// The face panel was left on one of its management views, rather than by a login.
bool GetIfFaceLoginManager();
void SetIfFaceLoginManager(bool value);

inline constexpr size_t kMaxFaceLoginAccounts = 3;

// In the order of enrolment. The store itself sets no limit.
std::vector<CZvStringW> GetFaceLoginAccounts();
size_t GetFaceLoginAccountCount();
bool FindFaceLoginAccount(const CZvStringW& account);
// The online status that was chosen at the enrolment.
std::optional<DWORD> GetFaceLoginAccountData(const CZvStringW& account);

// An account that is enrolled already only gets the new status. False, and no change, when it cannot be saved.
bool AddFaceLoginAccount(const CZvStringW& account, DWORD status);
// False for an account that is not enrolled, and when the change cannot be saved.
bool RemoveFaceLoginAccount(const CZvStringW& account);

// Made on first use.
GUID GetFaceLoginGuid();

// Changes the status in the host's record of the account, when there is one.
void UpdateAccountState(const CZvStringW& account, WORD status);
