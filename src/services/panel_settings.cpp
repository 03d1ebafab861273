#include "services/panel_settings.h"

#include "services/command_line.h"
#include "services/config.h"

namespace {

constexpr ConfigValue<bool> kIfMultiLogin{{kSigndeckConfig, L"IfMultiLogin"}, {L"IfMultiLogin"}};

constexpr ConfigNode kAccountsNode{kSigndeckConfig, L"MultiLoginAccounts"};
constexpr ConfigValue<bool> kFirstSwitch{kAccountsNode, {L"FirstTimeTryToSwitchToMultiLogin"}};
constexpr ConfigValue<bool> kOpened2013{kAccountsNode, {L"bOpened2013"}};

constexpr struct {
  Key<CZvStringW> account;
  Key<bool> enabled;
} kPositions[kMaxLoginAccounts] = {
    {{L"Account0"}, {L"Account0_Enable"}},
    {{L"Account1"}, {L"Account1_Enable"}},
    {{L"Account2"}, {L"Account2_Enable"}},
};

}  // namespace

std::optional<bool> GetIfMultiLogin() {
  if (HasCmdLineOption(L"noMultiLogin")) return false;
  return kIfMultiLogin.ReadOrSeed(false);
}

HRESULT WriteIfMultiLogin(bool multi) { return kIfMultiLogin.Save(multi); }

bool GetFirstTimeTryToSwitchToMultiLogin() { return kFirstSwitch.ReadOrSeed(true).value_or(true); }

void SetFirstTimeTryToSwitchToMultiLogin(bool firstTime) { kFirstSwitch.Save(firstTime); }

bool GetOpened2013() {
  const bool hadNode = kAccountsNode.Open() != nullptr;
  const std::optional<bool> opened = kOpened2013.ReadOrSeed(true);
  return !opened || (hadNode && *opened);
}

std::optional<std::vector<SavedMultiAccount>> ReadMultiLoginAccounts() {
  if (!OpenConfigSection(kSigndeckConfig)) return std::nullopt;

  const DataBag node = kAccountsNode.Open();
  std::vector<SavedMultiAccount> accounts;
  for (const auto& keys : kPositions) {
    const CZvStringW account = node.Get(keys.account);
    const std::optional<bool> enabled = node.Find(keys.enabled);
    if (account.empty() || !enabled) break;
    accounts.push_back({account, *enabled});
  }
  return accounts;
}

void WriteMultiLoginAccounts(const std::vector<SavedMultiAccount>& accounts) {
  const DataBag node = kAccountsNode.OpenOrCreate();
  for (size_t position = 0; position < kMaxLoginAccounts; ++position) {
    const auto& keys = kPositions[position];
    if (position < accounts.size()) {
      node.Set(keys.account, accounts[position].account).Set(keys.enabled, accounts[position].enabled);
    } else {
      node.Remove(keys.account);
      node.Remove(keys.enabled);
    }
  }
}

size_t CountSavedMultiAccounts() {
  const auto accounts = ReadMultiLoginAccounts();
  return accounts ? accounts->size() : 0;
}
