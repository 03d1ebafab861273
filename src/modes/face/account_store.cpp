#include "modes/face/account_store.h"

#include "services/accounts.h"
#include "services/config.h"

namespace {

constexpr ConfigValue<bool> Switch(LPCWSTR name) { return {{kSigndeckConfig, name}, {name}}; }

constexpr auto kIfFaceLogin = Switch(L"IfFaceLogin");
constexpr auto kIfFaceLoginManager = Switch(L"IfFaceLoginManager");

constexpr ConfigNode kEnrolments{kSigndeckConfig, L"FaceLoginRegistryName"};
constexpr ConfigValue<DataArray> kAccounts{kEnrolments, {L"FaceLoginAccountsKey"}};
constexpr ConfigValue<DataBag> kInstallation{kEnrolments, {L"FaceLoginGuid"}};

constexpr Key<CZvStringW> kAccount{L"FaceLoginAccount"};
constexpr Key<DWORD> kLoginState{L"FaceLoginLoginState"};
constexpr Key<GUID> kGuid{L"faceguid"};

// The first read stores an empty array. Empty only without a configuration.
DataArray ReadEntries() {
  if (!kAccounts.Find()) kAccounts.Save(DataArray::Create());
  return kAccounts.Find().value_or(DataArray());
}

std::optional<UINT> IndexOf(const DataArray& entries, const CZvStringW& account) {
  for (UINT index = 0; index < entries.Count(); ++index) {
    if (entries.At(index).Get(kAccount) == account) return index;
  }
  return std::nullopt;
}

}  // namespace

bool GetIfFaceLogin() { return kIfFaceLogin.ReadOrSeed(false).value_or(false); }
void SetIfFaceLogin(bool value) { kIfFaceLogin.Save(value); }

bool GetIfFaceLoginManager() { return kIfFaceLoginManager.ReadOrSeed(false).value_or(false); }
void SetIfFaceLoginManager(bool value) { kIfFaceLoginManager.Save(value); }

std::vector<CZvStringW> GetFaceLoginAccounts() {
  std::vector<CZvStringW> accounts;
  for (const DataBag& entry : ReadEntries().Bags()) accounts.push_back(entry.Get(kAccount));
  return accounts;
}

size_t GetFaceLoginAccountCount() { return ReadEntries().Count(); }

bool FindFaceLoginAccount(const CZvStringW& account) { return IndexOf(ReadEntries(), account).has_value(); }

std::optional<DWORD> GetFaceLoginAccountData(const CZvStringW& account) {
  const DataArray entries = ReadEntries();
  const auto index = IndexOf(entries, account);
  return index ? std::optional(entries.At(*index).Get(kLoginState)) : std::nullopt;
}

bool AddFaceLoginAccount(const CZvStringW& account, DWORD status) {
  const DataArray entries = ReadEntries();
  if (!entries) return false;

  const auto index = IndexOf(entries, account);
  const DataBag entry = index ? entries.At(*index) : DataBag::Create().Set(kAccount, account);
  const std::optional<DWORD> previous = entry.Find(kLoginState);
  entry.Set(kLoginState, status);
  if (!index) entries.Append(entry);
  if (SUCCEEDED(kAccounts.Save(entries))) return true;

  // The change could not be saved, so it is undone in memory too.
  if (!index) {
    entries->RemoveAt(entries.Count() - 1);
  } else if (previous) {
    entry.Set(kLoginState, *previous);
  } else {
    entry.Remove(kLoginState);
  }
  return false;
}

bool RemoveFaceLoginAccount(const CZvStringW& account) {
  const DataArray entries = ReadEntries();
  const auto index = IndexOf(entries, account);
  if (!index) return false;

  const DataBag entry = entries.At(*index);
  entries->RemoveAt(*index);
  if (SUCCEEDED(kAccounts.Save(entries))) return true;
  // The account would be back after a restart, so it does not seem gone until then either.
  entries->InsertAt(*index, entry);
  return false;
}

GUID GetFaceLoginGuid() {
  if (const auto stored = kInstallation.Find().value_or(DataBag()).Find(kGuid)) return *stored;

  GUID guid{};
  CoCreateGuid(&guid);
  kInstallation.Save(DataBag::Create().Set(kGuid, guid));
  return guid;
}

void UpdateAccountState(const CZvStringW& account, WORD status) {
  if (const DataBag record = GetAccountInfo(account).Clone()) {
    SaveAccountRecord(record.Get(AccountRecord::kUin), record.Set(AccountRecord::kState, status));
  }
}
