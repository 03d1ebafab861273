#include <gmock/gmock.h>
#include <sharekit/file.h>
#include <sharekit/system.h>

#include <cstring>

#include "host/core/account_service.h"
#include "host/core/config_service.h"
#include "support/log_file.h"
#include "support/other_process.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr Key<DWORD> kFirst{L"first"};
constexpr Key<DWORD> kSecond{L"second"};

CZvStringW StorePath() { return Util::Sys::GetProfileDir() + L"\\store.dat"; }

DataBag Login(bool atStart) {
  return DataBag::Create().Set(AccountRecord::kSuccessLandsLastTime, true).Set(AccountRecord::kAutoLogin, atStart);
}

// Each account with "*" for the last-login mark and "!" for the automatic login, as a new process finds them.
std::vector<CZvStringW> StoredAccounts() {
  DataArray records;
  CreateComObject<AccountService>()->GetSavedAccountList(&records);
  std::vector<CZvStringW> accounts;
  for (const DataBag& record : records.Bags()) {
    accounts.push_back(GetAccountString(record) + (record.Get(AccountRecord::kSuccessLandsLastTime) ? L"*" : L"") +
                       (record.Get(AccountRecord::kAutoLogin) ? L"!" : L""));
  }
  return accounts;
}

TEST(BagStore, AStaleCopySavesOnlyWhatItChanged) {
  BagStore ours(StorePath()), theirs(StorePath());
  ASSERT_TRUE(ours.Save([](const DataBag& root) { root.Set(kFirst, 1).CreateChild(L"node").Set(kFirst, 1); }));
  const DataBag staleNode = ours.Read().OpenChild(L"node");

  ASSERT_TRUE(theirs.Save([](const DataBag& root) {
    root.Remove(kFirst);
    root.OpenChild(L"node").Set(kFirst, 2);
  }));
  staleNode.Set(kSecond, 3);
  ASSERT_TRUE(ours.Save());

  const DataBag stored = BagStore(StorePath()).Read();
  EXPECT_THAT(stored.Keys(), ElementsAre(L"node"));
  EXPECT_EQ(stored.OpenChild(L"node").Get(kFirst), 2u);
  EXPECT_EQ(stored.OpenChild(L"node").Get(kSecond), 3u);
}

TEST(BagStore, SetsEachDamagedFileAside) {
  for (const auto& [content, aside] : {std::pair{"broken", L".damaged"}, std::pair{"", L".damaged2"}}) {
    ASSERT_TRUE(FS::WriteAtomically(StorePath(), AsBytes(content)));
    EXPECT_TRUE(BagStore(StorePath()).Save([](const DataBag& root) { root.Set(kFirst, 1); }));
    EXPECT_EQ(AsChars(FS::ReadAll(StorePath() + aside).value()), content);
    EXPECT_EQ(BagStore(StorePath()).Read().Get(kFirst), 1u);
  }
}

// A file far too large to be read whole by a 32-bit process, which takes no room on the disk.
TEST(Stores, SetAsideAFileTooLargeToBeOurs) {
  const auto accounts = CreateComObject<AccountService>();
  const auto config = CreateComObject<ConfigService>();
  const CZvStringW profile = Util::Sys::GetProfileDir();
  const std::pair<CZvStringW, std::function<HRESULT()>> stores[] = {
      {profile + L"\\Accounts.dat", [&] { return accounts->SaveAccountRecord(10001, Login(false)); }},
      {profile + L"\\Config\\SigndeckConfig.dat", [&] {
         DataBag section;
         config->OpenSection(L"SigndeckConfig", &section);
         section.Set(kFirst, 1);
         return config->SaveSection(L"SigndeckConfig");
       }}};

  constexpr uint64_t kMegabyte = 1 << 20;
  for (const uint64_t size : {300 * kMegabyte, (uint64_t{4} << 30) - 1, uint64_t{4} << 30}) {
    for (const auto& [path, save] : stores) {
      ASSERT_TRUE(FS::CreateDirectoryW(FS::GetParentDirectory(path)));
      {
        const UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        const LARGE_INTEGER end{.QuadPart = static_cast<LONGLONG>(size)};
        ASSERT_TRUE(SetFilePointerEx(file.Get(), end, nullptr, FILE_BEGIN) && SetEndOfFile(file.Get()));
      }
      EXPECT_EQ(save(), S_OK) << path << " of " << size;
      EXPECT_EQ(FS::GetFileSize(path + L".damaged"), size);
      FS::DeleteFileW(path + L".damaged");
    }
    EXPECT_THAT(StoredAccounts(), ElementsAre(L"10001*"));
    DataBag section;
    CreateComObject<ConfigService>()->OpenSection(L"SigndeckConfig", &section);
    EXPECT_EQ(section.Get(kFirst), 1u);
  }
}

TEST(BagStore, LeavesAFileAloneThatItCannotReadAndSavesLater) {
  ASSERT_TRUE(BagStore(StorePath()).Save([](const DataBag& root) { root.Set(kFirst, 1); }));
  BagStore store(StorePath());
  UniqueHandle busy(
      CreateFileW(StorePath().c_str(), GENERIC_READ, FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr));
  EXPECT_FALSE(store.Save([](const DataBag& root) { root.Set(kSecond, 2); }));
  EXPECT_THAT(ReadLog(), testing::HasSubstr("could not save " + Util::Convert::Utf8FromWS(StorePath())));
  busy.Reset();
  EXPECT_TRUE(store.Save());
  EXPECT_THAT(BagStore(StorePath()).Read().Keys(), SizeIs(2));
}

// Takes all of the address space but `room`, for as long as it lives.
class ScarceMemory {
 public:
  explicit ScarceMemory(size_t room) {
    m_blocks.reserve(1 << 16);
    void* const kept = VirtualAlloc(nullptr, room, MEM_RESERVE, PAGE_NOACCESS);
    for (size_t size = size_t{1} << 28; size >= 64 * 1024; size /= 2) {
      while (m_blocks.size() < m_blocks.capacity()) {
        void* const block = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS);
        if (!block) break;
        m_blocks.push_back(block);
      }
    }
    VirtualFree(kept, 0, MEM_RELEASE);
  }
  ~ScarceMemory() {
    for (void* block : m_blocks) VirtualFree(block, 0, MEM_RELEASE);
  }

 private:
  std::vector<void*> m_blocks;
};

// A store of many small fields: under a megabyte on the disk, and several times that in memory. A bag would take long
// to gather them one by one, so the fields are copies of one, each with other digits in its name.
CZvBuffer ManyFields(int count) {
  const size_t head = DataBag::Create().ToBuffer().GetSize();  // The format's mark and the count of fields.
  const CZvBuffer one = DataBag::Create().Set(Key<DWORD>{L"k00000"}, 1).ToBuffer();
  const ByteSpan field = one.Bytes().subspan(head);
  const size_t digits = field.size() - sizeof(DWORD) - sizeof(ZvType) - 5 * sizeof(wchar_t);
  std::vector<BYTE> bytes(one.Bytes().begin(), one.Bytes().begin() + head);
  std::memcpy(bytes.data() + head - sizeof(uint32_t), &count, sizeof(uint32_t));
  for (int index = 0; index < count; ++index) {
    const size_t at = bytes.size();
    bytes.insert(bytes.end(), field.begin(), field.end());
    const CZvStringW name = Format(L"%05d", index);
    std::memcpy(bytes.data() + at + digits, name.data(), 5 * sizeof(wchar_t));
  }
  return CZvBuffer(bytes);
}

// A store that the process has no room to take in at the moment is sound, and must be there at the next try.
TEST(BagStore, KeepsAFileThatTheMemoryLeftCannotHold) {
  static constexpr int kFields = 40000;
  const CZvBuffer bytes = ManyFields(kFields);
  ASSERT_TRUE(FS::WriteAtomically(StorePath(), bytes));
  ASSERT_THAT(DataBag::FromBuffer(bytes).Keys(), SizeIs(kFields));
  EXPECT_TRUE(RunInOtherProcesses(1, [](int) {
    BagStore store(StorePath());
    const ScarceMemory scarce(2 << 20);
    store.Read();
  }));
  EXPECT_EQ(FS::ReadAll(StorePath()), bytes);
  EXPECT_FALSE(FS::IsFileExist(StorePath() + L".damaged"));
}

// Whatever any reader would set aside stays in memory instead, and the file keeps what it had.
TEST(BagStore, WritesNothingLargerThanAReaderTakes) {
  constexpr Key<CZvBuffer> kLarge{L"bufLarge"};
  BagStore store(StorePath());
  ASSERT_TRUE(store.Save([](const DataBag& root) { root.Set(kFirst, 1); }));
  EXPECT_FALSE(store.Save([&](const DataBag& root) { root.Set(kLarge, CZvBuffer(std::vector<BYTE>(17 << 20))); }));
  EXPECT_THAT(ReadLog(), testing::HasSubstr("could not save " + Util::Convert::Utf8FromWS(StorePath()) + ": "));
  EXPECT_THAT(BagStore(StorePath()).Read().Keys(), ElementsAre(L"first"));

  EXPECT_TRUE(store.Save([&](const DataBag& root) {
    root.Remove(kLarge);
    root.Set(kSecond, 2);
  }));
  EXPECT_THAT(BagStore(StorePath()).Read().Keys(), SizeIs(2));
}

TEST(Stores, LoseNothingWhenProcessesWriteAtOnce) {
  constexpr int kProcesses = 3;
  constexpr int kSavesEach = 6;
  const auto config = CreateComObject<ConfigService>();
  DataBag section;
  ASSERT_TRUE(RunInOtherProcesses(kProcesses, [&](int process) {
    const auto accounts = CreateComObject<AccountService>();
    config->OpenSection(L"Shared", &section);
    for (int i = 0; i < kSavesEach; ++i) {
      const DWORD uin = 10000 + 100 * process + i;
      EXPECT_EQ(accounts->SaveAccountRecord(uin, Login(false)), S_OK);
      section.CreateChild(L"node").Set(Key<DWORD>{std::to_wstring(uin).c_str()}, uin);
      EXPECT_EQ(config->SaveSection(L"Shared"), S_OK);
    }
  }));

  config->OpenSection(L"Shared", &section);
  EXPECT_THAT(section.OpenChild(L"node").Keys(), SizeIs(kProcesses * kSavesEach));
  EXPECT_THAT(StoredAccounts(), SizeIs(kProcesses * kSavesEach));
  EXPECT_EQ(config->OpenSection(L"..\\Accounts", &section), E_INVALIDARG);
}

TEST(AccountService, MergesRecordsAndGivesEachMarkToOneAccount) {
  const auto accounts = CreateComObject<AccountService>();
  accounts->SaveAccountRecord(10001, Login(true).Set(AccountRecord::kNickName, L"Ada"));
  accounts->SaveAccountRecord(10002, Login(false));
  EXPECT_THAT(StoredAccounts(), ElementsAre(L"10002*", L"10001!"));
  accounts->SaveAccountRecord(10002, DataBag::Create().Set(AccountRecord::kAutoLogin, true));
  accounts->SaveAccountRecord(10001, Login(false));
  EXPECT_THAT(StoredAccounts(), ElementsAre(L"10001*", L"10002!"));

  DataBag record;
  ASSERT_EQ(accounts->GetAccountInfo(L"10001", &record), S_OK);
  EXPECT_EQ(record.Get(AccountRecord::kNickName), L"Ada");
  ASSERT_EQ(accounts->GetAutoLoginAccount(&record), S_OK);
  EXPECT_EQ(record.Get(AccountRecord::kUin), 10002u);
  accounts->ClearAutoLoginAccount();
  EXPECT_EQ(accounts->GetAutoLoginAccount(&record), E_FAIL);
}

TEST(AccountService, RemovesLocalDataOnlyWhenAsked) {
  const auto accounts = CreateComObject<AccountService>();
  for (const DWORD uin : {10001, 10002}) {
    const CZvStringW account = std::to_wstring(uin);
    const CZvStringW messages = GetAccountFolder(uin) + L"\\messages";
    const bool withLocalData = uin == 10002;
    accounts->SaveAccountRecord(uin, Login(true));
    accounts->SetSavedLoginData(uin, DataBag::Create().Set(kFirst, 1));
    FS::WriteAtomically(messages, {});

    DataBag data;
    EXPECT_EQ(accounts->GetSavedLoginData(account.c_str(), &data), S_OK);
    EXPECT_EQ(accounts->RemoveSavedAccount(account.c_str(), withLocalData), S_OK);
    EXPECT_EQ(accounts->GetSavedLoginData(account.c_str(), &data), E_FAIL);
    EXPECT_NE(FS::IsFileExist(messages), withLocalData);
  }
  EXPECT_THAT(StoredAccounts(), ElementsAre());
}

}  // namespace
}  // namespace host
