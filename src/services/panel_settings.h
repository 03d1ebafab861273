// What the panels remember in the host's configuration: the mode to start in, and the list of several accounts.
#pragma once

#include <sharekit/string.h>

#include <optional>

inline constexpr size_t kMaxLoginAccounts = 3;

// Always false under "noMultiLogin"; otherwise empty when there is no configuration.
std::optional<bool> GetIfMultiLogin();
HRESULT WriteIfMultiLogin(bool multi);

bool GetFirstTimeTryToSwitchToMultiLogin();
void SetFirstTimeTryToSwitchToMultiLogin(bool firstTime);

// False only the first time that it is asked on a configuration without an account list.
bool GetOpened2013();

struct SavedMultiAccount {
  CZvStringW account;
  bool enabled;

  bool operator==(const SavedMultiAccount&) const = default;
};

// The list ends at its first gap. Empty, rather than an empty list, when there is no configuration.
std::optional<std::vector<SavedMultiAccount>> ReadMultiLoginAccounts();
// Does not save the section.
void WriteMultiLoginAccounts(const std::vector<SavedMultiAccount>& accounts);
size_t CountSavedMultiAccounts();
