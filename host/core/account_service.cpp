#include "host/core/account_service.h"

#include <sharekit/convert.h>
#include <sharekit/file.h>
#include <sharekit/system.h>

#include <algorithm>

namespace host {
namespace {

// The store has two children, each with a bag for every account under its number. The marks that only one account can
// have are numbers in the root, so that no two records can ever claim the same one.
constexpr wchar_t kRecords[] = L"records";
constexpr wchar_t kLoginData[] = L"loginData";
constexpr Key<DWORD> kLastLoginUin{L"dwLastLoginUin"};
constexpr Key<DWORD> kAutoLoginUin{L"dwAutoLoginUin"};
constexpr Key<DWORD> kLoginCount{L"dwLoginCount"};  // In the root, and in a record as it was at its latest login.

constexpr std::pair<Key<bool>, Key<DWORD>> kMarks[] = {{AccountRecord::kSuccessLandsLastTime, kLastLoginUin},
                                                       {AccountRecord::kAutoLogin, kAutoLoginUin}};

CZvStringW NameOf(DWORD uin) { return Format(L"%lu", uin); }

void RemoveChild(const DataBag& parent, DWORD uin) { parent.Remove(Key<DataBag>{NameOf(uin).c_str()}); }

// Copies, with their marks; the latest login first.
std::vector<DataBag> ListRecords(const DataBag& root) {
  std::vector<DataBag> records;
  const DataBag stored = root.OpenChild(kRecords);
  for (const CZvStringW& name : stored.Keys()) {
    const DataBag record = stored.OpenChild(name.c_str()).Clone();
    const DWORD uin = record.Get(AccountRecord::kUin);
    if (uin == 0) continue;
    for (const auto& [flag, owner] : kMarks) record.Set(flag, root.Get(owner) == uin);
    records.push_back(record);
  }
  std::ranges::stable_sort(records, std::greater(), [](const DataBag& record) { return record.Get(kLoginCount); });
  return records;
}

template <class Predicate>
DataBag FindRecordIf(const DataBag& root, Predicate matches) {
  const auto records = ListRecords(root);
  const auto found = std::ranges::find_if(records, matches);
  return found == records.end() ? DataBag() : *found;
}

// An account with an e-mail address answers to its number too.
DataBag FindRecord(const DataBag& root, std::wstring_view account) {
  return FindRecordIf(root, [&](const DataBag& record) {
    return account == NameOf(record.Get(AccountRecord::kUin)) ||
           (!account.empty() && EqualsNoCase(account, GetAccountString(record)));
  });
}

HRESULT HandOut(const DataBag& bag, IZvData** out) { return bag ? bag.CopyTo(out) : E_FAIL; }

}  // namespace

CZvStringW GetAccountFolder(DWORD uin) { return Util::Sys::GetProfileDir() + L"\\Users\\" + NameOf(uin); }

AccountService::AccountService() : m_store(Util::Sys::GetProfileDir() + L"\\Accounts.dat") {}

HRESULT AccountService::SetSavedLoginData(DWORD uin, const DataBag& data) {
  return Change([&](const DataBag& root) {
    RemoveChild(root.OpenChild(kLoginData), uin);
    if (data) data->CopyTo(root.CreateChild(kLoginData).CreateChild(NameOf(uin).c_str()));
  });
}

STDMETHODIMP AccountService::GetSavedAccountList(IZvArray** records) {
  const DataArray list = DataArray::Create();
  for (const DataBag& record : ListRecords(m_store.Read())) list.Append(record);
  return list.CopyTo(records);
}

STDMETHODIMP AccountService::GetAccountInfo(LPCWSTR account, IZvData** record) {
  return record ? HandOut(FindRecord(m_store.Read(), AsView(account)), record) : E_INVALIDARG;
}

STDMETHODIMP AccountService::SaveAccountRecord(DWORD uin, IZvData* record) {
  if (uin == 0 || !record) return E_INVALIDARG;
  return Change([&](const DataBag& root) {
    const DataBag stored = root.CreateChild(kRecords).CreateChild(NameOf(uin).c_str());
    record->CopyTo(stored);
    stored.Set(AccountRecord::kUin, uin);
    if (stored.Get(AccountRecord::kAccountValue).empty()) stored.Set(AccountRecord::kAccountType, AccountType::Number);

    if (stored.Get(AccountRecord::kSuccessLandsLastTime)) {
      root.Set(kLoginCount, root.Get(kLoginCount) + 1);
      stored.Set(kLoginCount, root.Get(kLoginCount));
    }
    for (const auto& [flag, owner] : kMarks) {
      const auto isMarked = stored.Find(flag);
      if (isMarked == true) root.Set(owner, uin);
      if (isMarked == false && root.Get(owner) == uin) root.Remove(owner);
      stored.Remove(flag);
    }
  });
}

STDMETHODIMP AccountService::RemoveSavedAccount(LPCWSTR account, BOOL withLocalData) {
  const DWORD uin = FindRecord(m_store.Read(), AsView(account)).Get(AccountRecord::kUin);
  if (uin == 0) return S_FALSE;
  if (withLocalData && !FS::DeleteDirectory(GetAccountFolder(uin))) return E_FAIL;
  return Change([&](const DataBag& root) {
    RemoveChild(root.OpenChild(kRecords), uin);
    RemoveChild(root.OpenChild(kLoginData), uin);
    for (const auto& [flag, owner] : kMarks) {
      if (root.Get(owner) == uin) root.Remove(owner);
    }
  });
}

STDMETHODIMP AccountService::GetAutoLoginAccount(IZvData** record) {
  const auto signsInAtStart = [](const DataBag& each) { return each.Get(AccountRecord::kAutoLogin); };
  return HandOut(FindRecordIf(m_store.Read(), signsInAtStart), record);
}

STDMETHODIMP AccountService::ClearAutoLoginAccount() {
  return Change([](const DataBag& root) { root.Remove(kAutoLoginUin); });
}

STDMETHODIMP AccountService::GetSavedLoginData(LPCWSTR account, IZvData** data) {
  const DataBag root = m_store.Read();
  // A login saves its data before the account has a record.
  const DWORD number = Util::Convert::StringToDWord(AsView(account)).value_or(0);
  const DWORD uin = FindRecord(root, AsView(account)).Get(AccountRecord::kUin, number);
  return HandOut(root.OpenChild(kLoginData).OpenChild(NameOf(uin).c_str()).Clone(), data);
}

STDMETHODIMP AccountService::SyncAccounts() { return Change({}); }

HRESULT AccountService::Change(const std::function<void(const DataBag&)>& change) {
  return m_store.Save(change) ? S_OK : E_FAIL;
}

}  // namespace host
