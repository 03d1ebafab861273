#include "modes/face/account_store.h"

#include <gmock/gmock.h>

#include "held_file.h"
#include "host/core/platform.h"
#include "services/accounts.h"

using testing::ElementsAre;

TEST(FaceAccountStore, KeepsEnrolmentsSwitchesAndTheInstallationOverARestart) {
  GUID installation;
  {
    const host::Platform platform;
    EXPECT_FALSE(GetIfFaceLogin());
    EXPECT_FALSE(FindFaceLoginAccount(L"10001"));
    for (LPCWSTR account : {L"10001", L"10002", L"10003"}) EXPECT_TRUE(AddFaceLoginAccount(account, 10));
    EXPECT_TRUE(AddFaceLoginAccount(L"10001", 30));
    EXPECT_TRUE(RemoveFaceLoginAccount(L"10002"));
    EXPECT_FALSE(RemoveFaceLoginAccount(L"10002"));
    SetIfFaceLogin(true);
    installation = GetFaceLoginGuid();
  }

  const host::Platform platform;
  EXPECT_THAT(GetFaceLoginAccounts(), ElementsAre(L"10001", L"10003"));
  EXPECT_EQ(GetFaceLoginAccountData(L"10001"), 30u);
  EXPECT_EQ(GetFaceLoginAccountData(L"10002"), std::nullopt);
  EXPECT_TRUE(GetIfFaceLogin());
  EXPECT_FALSE(GetIfFaceLoginManager());
  EXPECT_NE(installation, GUID_NULL);
  EXPECT_EQ(GetFaceLoginGuid(), installation);
}

TEST(FaceAccountStore, EnrolsNothingWithoutAConfiguration) {
  EXPECT_FALSE(AddFaceLoginAccount(L"10001", 10));
  EXPECT_FALSE(RemoveFaceLoginAccount(L"10001"));
  EXPECT_EQ(GetFaceLoginAccountCount(), 0u);
}

TEST(FaceAccountStore, ChangesOnlyTheStatusOfASavedAccount) {
  const host::Platform platform;
  SaveAccountRecord(10001, DataBag::Create().Set(AccountRecord::kNickName, L"Ada").Set(AccountRecord::kState, 10));

  UpdateAccountState(L"10001", 50);
  UpdateAccountState(L"10002", 50);

  EXPECT_EQ(GetAccountInfo(L"10001").Get(AccountRecord::kState), 50);
  EXPECT_EQ(GetAccountInfo(L"10001").Get(AccountRecord::kNickName), L"Ada");
  EXPECT_FALSE(GetAccountInfo(L"10002"));
}

TEST(FaceAccountStore, KeepsNoChangeThatCouldNotBeSaved) {
  {
    const host::Platform platform;
    ASSERT_TRUE(AddFaceLoginAccount(L"10001", 10));
    {
      const UniqueHandle inUse = KeepOpen();
      ASSERT_TRUE(inUse);
      EXPECT_FALSE(AddFaceLoginAccount(L"10001", 30));
      EXPECT_FALSE(AddFaceLoginAccount(L"10002", 10));
      EXPECT_FALSE(RemoveFaceLoginAccount(L"10001"));
      EXPECT_THAT(GetFaceLoginAccounts(), ElementsAre(L"10001"));
      EXPECT_EQ(GetFaceLoginAccountData(L"10001"), 10u);
    }
    // What the failed saves left in memory would go out with the next.
    SetIfFaceLogin(true);
  }

  const host::Platform platform;
  EXPECT_TRUE(GetIfFaceLogin());
  EXPECT_THAT(GetFaceLoginAccounts(), ElementsAre(L"10001"));
  EXPECT_EQ(GetFaceLoginAccountData(L"10001"), 10u);
}
