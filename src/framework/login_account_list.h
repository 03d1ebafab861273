// The accounts of a coming login, as a panel hands them to the main frame.
#pragma once

#include <sharekit/buffer.h>
#include <wk/frame.h>

#include <algorithm>
#include <array>

#include "services/panel_settings.h"

struct LoginAccount {
  CZvStringW account;
  // A typed password's digest or what stands in for it, or a saved password record.
  CZvBuffer password;
  CComPtr<IWkImage> headImage;
  WORD status = 0;
  bool enabled = true;
};

struct MultiLoginAccountList {
  // In the order in which they are shown; at most kMaxLoginAccounts.
  std::vector<LoginAccount> entries;
  // Where the multi-account panel shows each head; empty in any other list.
  std::array<CComPtr<IWkWin>, kMaxLoginAccounts> imageControls;
};

inline std::optional<size_t> FindAccount(const std::vector<LoginAccount>& entries, std::wstring_view account) {
  const auto found = std::ranges::find(entries, account, &LoginAccount::account);
  return found == entries.end() ? std::nullopt : std::optional<size_t>(found - entries.begin());
}

// Keeps the accounts and their enable flags for the next start.
inline void SaveMultiLoginAccounts(const std::vector<LoginAccount>& entries) {
  std::vector<SavedMultiAccount> accounts;
  for (const LoginAccount& entry : entries) accounts.push_back({entry.account, entry.enabled});
  WriteMultiLoginAccounts(accounts);
}
