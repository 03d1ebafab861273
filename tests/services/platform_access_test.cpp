#include <gmock/gmock.h>

#include "host/core/platform.h"
#include "services/accounts.h"
#include "services/config.h"
#include "services/log.h"
#include "services/panel_settings.h"
#include "support/log_file.h"

namespace {

struct RunningClients : CComObjectRoot<>, IZvInstanceService {
  using Interfaces = InterfaceMap<IZvInstanceService>;

  STDMETHODIMP IsAccountLoggedIn(LPCWSTR account, DWORD uin, BOOL* loggedIn, DWORD* running) override {
    *loggedIn = uin == 20001 || AsView(account) == L"unsaved@example.org";
    *running = 4;
    return S_OK;
  }
};

DataBag EmailRecord() {
  return DataBag::Create()
      .Set(AccountRecord::kAccountValue, L"user@example.org")
      .Set(AccountRecord::kAccountType, AccountType::Email);
}

TEST(Accounts, AreInUseByNumberWhereOneIsKnownAndWheneverNobodyCanSay) {
  const host::Platform platform;
  DWORD running = 99;
  EXPECT_TRUE(IsAccountInUse(L"10001", &running));
  EXPECT_EQ(running, 99u);

  platform.GetCore().RegisterService<IZvInstanceService>(CreateComObject<RunningClients>());
  SaveAccountRecord(20001, EmailRecord());
  EXPECT_FALSE(IsAccountInUse(L"10001", &running));
  EXPECT_EQ(running, 4u);
  for (const auto account : {L"20001", L"user@example.org", L"unsaved@example.org"}) {
    EXPECT_TRUE(IsAccountInUse(account)) << account;
  }
}

TEST(Accounts, TheLastLoginIsTheMarkedRecord) {
  EXPECT_EQ(SaveAccountRecord(20001, EmailRecord()), E_FAIL);

  const host::Platform platform;
  SaveAccountRecord(10001, DataBag::Create());
  EXPECT_FALSE(BuildLastLoginState());
  SaveAccountRecord(20001, EmailRecord().Set(AccountRecord::kSuccessLandsLastTime, true));
  EXPECT_EQ(GetAccountString(BuildLastLoginState()), L"user@example.org");
  EXPECT_EQ(BuildLastLoginState().Find(kAnotherProgress), false);
}

TEST(ConfigValue, SeedsAMissingNodeOnceAndNeedsTheService) {
  constexpr ConfigValue<bool> kValue{{kSigndeckConfig, L"Node"}, {L"Value"}};
  EXPECT_EQ(kValue.ReadOrSeed(true), std::nullopt);
  EXPECT_EQ(kValue.Save(true), E_FAIL);

  const host::Platform platform;
  EXPECT_EQ(kValue.Find(), std::nullopt);
  EXPECT_EQ(kValue.ReadOrSeed(true), true);
  EXPECT_EQ(kValue.ReadOrSeed(false), true);
  EXPECT_EQ(kValue.Save(false), S_OK);
  EXPECT_EQ(kValue.Find(), false);
}

TEST(PanelSettings, HintAtAnOldAccountListOnceAndCountItToItsFirstGap) {
  EXPECT_TRUE(GetOpened2013());
  EXPECT_EQ(CountSavedMultiAccounts(), 0u);

  const host::Platform platform;
  EXPECT_FALSE(GetOpened2013());
  EXPECT_TRUE(GetOpened2013());
  EXPECT_EQ(CountSavedMultiAccounts(), 0u);

  ConfigNode{kSigndeckConfig, L"MultiLoginAccounts"}
      .Open()
      .Set(Key<CZvStringW>{L"Account0"}, L"10001")
      .Set(Key<bool>{L"Account0_Enable"}, false)
      .Set(Key<CZvStringW>{L"Account2"}, L"10003")
      .Set(Key<bool>{L"Account2_Enable"}, true);
  EXPECT_EQ(CountSavedMultiAccounts(), 1u);
}

TEST(Log, FormatsItsLineAndTimesOnlyTheHighLevels) {
  WriteLog(LogLevel::Detail, L"Probe", L"%s is %u", CZvStringW(L"100%s"), 7);
  EXPECT_THAT(ReadLog(), testing::EndsWith(" L3 [Probe] 100%s is 7\r\n"));
  EXPECT_EQ(MakeLogRecord(LogLevel::Detail, 1).performanceCounter, 0);
  EXPECT_NE(MakeLogRecord(LogLevel::Timed, 1).performanceCounter, 0);
}

}  // namespace
