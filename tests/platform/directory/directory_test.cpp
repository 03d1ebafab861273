#include <directory/directory.h>

#include <gtest/gtest.h>
#include <sharekit/crypto.h>

namespace {

CZvBuffer DigestOf(std::string_view password) { return Util::Crypto::Md5(AsBytes(password)); }

TEST(Directory, EveryDemoAccountTakesItsPasswordAndNoOther) {
  const auto accounts = LoadDirectory();
  ASSERT_FALSE(accounts.empty());
  for (const DirectoryAccount& account : accounts) {
    EXPECT_TRUE(account.Accepts(DigestOf("sesame"))) << account.uin;
    EXPECT_FALSE(account.Accepts(DigestOf("Sesame")));
    EXPECT_FALSE(account.Accepts({}));
    EXPECT_FALSE(account.Accepts(account.hash));
  }
}

TEST(Directory, FindsAnAccountByNumberOrAddress) {
  EXPECT_EQ(FindDirectoryAccount(L"10002").value().uin, 10002u);
  EXPECT_EQ(FindDirectoryAccount(L"User@Example.org").value().uin, 10010u);
  EXPECT_FALSE(FindDirectoryAccount(L"99999"));
  EXPECT_FALSE(FindDirectoryAccount(L""));
}

TEST(Directory, LeavesOutWhatIsMalformed) {
  const auto accounts = ParseDirectory(R"([7, {"uin": "x", "salt": "00", "hash": "00"}, {"uin": 1, "salt": "00"},
      {"uin": 2, "salt": "zz", "hash": "00"}, {"uin": 3, "salt": "00", "hash": "00"}])");
  ASSERT_EQ(accounts.size(), 1u);
  EXPECT_EQ(accounts[0].uin, 3u);

  for (const std::string& text : {std::string(), std::string("{}"), std::string("[{"), std::string(1100, '[')}) {
    EXPECT_TRUE(ParseDirectory(text).empty());
  }
}

}  // namespace
