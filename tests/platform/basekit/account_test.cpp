#include <basekit/account.h>

#include <gtest/gtest.h>
#include <sharekit/file.h>

namespace {

using namespace Util::Misc;

TEST(Account, IsANumberFrom10000OrAnAddress) {
  enum Kind { Number, Address, Invalid };
  const std::pair<CZvStringW, Kind> cases[] = {
      {L"10000", Number},
      {L"4294967295", Number},
      {L"9999", Invalid},
      {L"4294967296", Invalid},
      {L"010001", Invalid},
      {L"0x10001", Invalid},
      {L"10001 ", Invalid},
      {L"", Invalid},
      {L"user@example.org", Address},
      {L"first.last+tag@mail.example-1.org", Address},
      {L"user@example", Invalid},
      {L"@example.org", Invalid},
      {L"user@example.", Invalid},
      {L"a@b@example.org", Invalid},
      // An account names files in the profile.
      {L"..\\user@example.org", Invalid},
      {L"a/b@example.org", Invalid},
  };
  for (const auto& [text, kind] : cases) {
    SCOPED_TRACE(testing::PrintToString(text));
    EXPECT_EQ(CheckUinValid(text), kind == Number);
    EXPECT_EQ(IsEmailAccount(text), kind == Address);
    EXPECT_EQ(IsValidAccount(text), kind != Invalid);
  }
}

TEST(Account, MustFitTheLoginRecord) {
  const CZvStringW domain = L"@example.org";
  EXPECT_TRUE(IsValidAccount(CZvStringW(127 - domain.size(), L'a') + domain));
  EXPECT_FALSE(IsValidAccount(CZvStringW(128 - domain.size(), L'a') + domain));
}

TEST(Account, GetsTheDefaultHeadForAMissingPicture) {
  EXPECT_TRUE(FS::IsFileExist(GetHeadFile100(0)));
  EXPECT_NE(GetHeadFile100(1), GetHeadFile100(0));
  EXPECT_EQ(GetHeadFile100(999), GetHeadFile100(0));
}

}  // namespace
