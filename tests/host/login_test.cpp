#include "host/login/login.h"

#include <gmock/gmock.h>
#include <sharekit/convert.h>
#include <sharekit/crypto.h>
#include <sharekit/file.h>
#include <sharekit/system.h>

#include "host/client/process_role.h"
#include "host/core/platform.h"
#include "support/log_file.h"
#include "support/test_clock.h"

namespace host {
namespace {

using testing::HasSubstr;
using testing::Not;

CZvBuffer DigestOf(std::string_view password) { return Util::Crypto::Md5(AsBytes(password)); }

DataBag Request(LPCWSTR account, PasswordType type = PasswordType::Digest, CZvBuffer password = DigestOf("sesame")) {
  return DataBag::Create()
      .Set(LoginRequestData::kAccount, account)
      .Set(LoginRequestData::kPwdType, type)
      .Set(LoginRequestData::kPwd, password);
}

class HostLogin : public testing::Test {
 protected:
  // As a client of its own, which ends with the attempt.
  LoginResult TryOnce(const DataBag& request) {
    Login login(m_platform.GetAccounts());
    return Try(login, request).value();
  }

  std::optional<LoginResult> Try(Login& login, const DataBag& request) {
    m_result.reset();
    login.Begin(request, [this](const Verdict& verdict) { m_result = verdict.code; });
    return m_result;
  }

  CZvBuffer SavedRecord(LPCWSTR account) {
    DataBag data;
    m_platform.GetAccounts().GetSavedLoginData(account, &data);
    return data.Get(SavedLoginData::kSavedPassword);
  }

  Platform m_platform;
  Login m_login{m_platform.GetAccounts()};
  std::optional<LoginResult> m_result;
};

TEST_F(HostLogin, NothingButTheAccountsOwnCredentialSignsIn) {
  for (const DataBag& request : {
           Request(L"10001", PasswordType::Digest, DigestOf("barley")),
           Request(L"10001", PasswordType::Digest, {}),
           Request(L"10001", PasswordType::None),
           Request(L"10001", PasswordType::SavedRecord),
           Request(L"10001", PasswordType::QRTicket),
           Request(L"10006", PasswordType::Digest, DigestOf("barley")),
           Request(L"55555"),
           DataBag(),
       }) {
    EXPECT_EQ(Try(m_login, request), LoginResult::WrongPassword);
    EXPECT_EQ(m_login.GetState(), Login::State::Idle);
  }

  EXPECT_EQ(Try(m_login, Request(L"user@example.org")), LoginResult::Success);
  EXPECT_EQ(m_login.GetState(), Login::State::SignedIn);
  EXPECT_EQ(Util::Account::GetAccountType(Util::Contact::GetSelfUin()), AccountType::Email);
}

TEST_F(HostLogin, ARememberedPasswordServesItsOwnAccountUntilItIsForgotten) {
  const auto remembering = [](const DataBag& request) { return request.Set(LoginRequestData::kRememberPwd, true); };
  ASSERT_EQ(TryOnce(remembering(Request(L"10001"))), LoginResult::Success);
  const CZvBuffer record = SavedRecord(L"10001");
  ASSERT_GT(record.GetSize(), kPasswordDigestSize);

  // The other account has the same password.
  EXPECT_EQ(TryOnce(Request(L"10002", PasswordType::SavedRecord, record)), LoginResult::WrongPassword);
  EXPECT_EQ(TryOnce(remembering(Request(L"10001", PasswordType::SavedRecord, record))), LoginResult::Success);
  EXPECT_FALSE(SavedRecord(L"10001").IsEmpty());
  EXPECT_EQ(TryOnce(Request(L"10001", PasswordType::SavedRecord, record)), LoginResult::Success);
  EXPECT_TRUE(SavedRecord(L"10001").IsEmpty());

  // A record that no longer works would fail at every start.
  TryOnce(remembering(Request(L"10001")));
  const CZvBuffer damaged(record.Bytes().first(record.GetSize() / 2));
  EXPECT_EQ(TryOnce(remembering(Request(L"10001", PasswordType::SavedRecord, damaged))), LoginResult::WrongPassword);
  EXPECT_TRUE(SavedRecord(L"10001").IsEmpty());
}

TEST_F(HostLogin, SaysSoWhenItCannotSaveWhatTheUserChose) {
  const auto remembering = Request(L"10001").Set(LoginRequestData::kRememberPwd, true);
  ASSERT_EQ(Try(m_login, remembering), LoginResult::Success);
  EXPECT_TRUE(m_login.ChoicesSaved());
  EXPECT_THAT(ReadLog(), Not(HasSubstr("could not be saved")));
  m_login.SignOut();

  const CZvStringW path = Util::Sys::GetProfileDir() + L"\\Accounts.dat";
  const auto expectNotSaved = [&](const char* why) {
    Login login(m_platform.GetAccounts());
    EXPECT_EQ(Try(login, remembering), LoginResult::Success) << why;
    EXPECT_FALSE(login.ChoicesSaved()) << why;
    EXPECT_THAT(ReadLog(), HasSubstr("could not save " + Util::Convert::Utf8FromWS(path) + ": it " + why));
  };
  {
    const UniqueHandle busy(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(busy);
    expectNotSaved("cannot be read");
  }
  ASSERT_TRUE(FS::DeleteFileW(path) && FS::CreateDirectoryW(path));  // A folder in the file's place.
  expectNotSaved("cannot be written");
  EXPECT_THAT(ReadLog(), HasSubstr("what 10001 chose at this login could not be saved"));
}

TEST_F(HostLogin, ASilentServerTimesOutUnlessTheAttemptIsCancelled) {
  TestClock clock;
  Try(m_login, Request(L"10009"));
  EXPECT_TRUE(m_login.Cancel());
  clock.Advance(10s);

  Try(m_login, Request(L"10009"));
  clock.Advance(19s);
  EXPECT_FALSE(m_result);
  EXPECT_EQ(m_login.GetState(), Login::State::SigningIn);
  clock.Advance(1s);
  EXPECT_EQ(m_result, LoginResult::TimeOut);
  EXPECT_FALSE(m_login.Cancel());
}

TEST_F(HostLogin, AnAccountHasOneClientAndTheDesktopTen) {
  std::vector<Seat> others(kMaxClientInstances);
  for (DWORD index = 0; index < others.size(); ++index)
    ASSERT_EQ(others[index].Take(10001 + index), Seat::Outcome::Taken);

  EXPECT_EQ(TryOnce(Request(L"user@example.org")), LoginResult::AlreadyLoggedIn);
  others[0] = Seat();
  ASSERT_EQ(others[0].Take(20001), Seat::Outcome::Taken);
  EXPECT_EQ(TryOnce(Request(L"10001")), LoginResult::Refused);

  BOOL inUse = FALSE;
  DWORD clients = 0;
  others.erase(others.begin());
  CreateComObject<InstanceService>()->IsAccountLoggedIn(L"user@example.org", 0, &inUse, &clients);
  EXPECT_TRUE(inUse);
  EXPECT_EQ(clients, 9u);
  EXPECT_EQ(TryOnce(Request(L"10001")), LoginResult::Success);
}

TEST_F(HostLogin, SigningOutFreesTheAccountWhileTheClientIsStillEnding) {
  ASSERT_EQ(Try(m_login, Request(L"10002")), LoginResult::Success);
  EXPECT_EQ(TryOnce(Request(L"10002")), LoginResult::AlreadyLoggedIn);
  m_login.SignOut();
  EXPECT_EQ(m_login.GetState(), Login::State::Idle);
  EXPECT_EQ(TryOnce(Request(L"10002")), LoginResult::Success);
}

TEST(LoginArgument, HasThreeFieldsBeforeItsSwitchWords) {
  using Info = Util::MultiLogin::Info;
  EXPECT_EQ(ParseLoginArgument(L"/MLogin:A-B_840_2_RemPass"), (Info{L"A-B", 840, 2}));
  EXPECT_EQ(ParseLoginArgument(L"/MLogin:A_0_0__PreProcess000"), (Info{L"A", 0, 0}));
  for (const LPCWSTR malformed : {L"/MLogin:", L"/MLogin:_0_0", L"/MLogin:A_840", L"/MLogin:A_-1_0", L"/MLogin:A_840_3",
                                  L"/MLogin:A_4294967295_0", L"x/MLogin:A_840_0"}) {
    EXPECT_FALSE(ParseLoginArgument(malformed)) << malformed;
  }
}

}  // namespace
}  // namespace host
