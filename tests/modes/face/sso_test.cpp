#include <gmock/gmock.h>
#include <sharekit/crypto.h>
#include <sharekit/file.h>
#include <sharekit/system.h>

#include "framework/window_subclass.h"
#include "host/core/platform.h"
#include "host/face/face_services.h"
#include "modes/face/sso/locate_dll.h"
#include "modes/face/sso/sso_client.h"
#include "services/accounts.h"
#include "services/bus_sinks.h"
#include "support/log_file.h"
#include "support/test_clock.h"

using enum AccountCheck;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

CZvBuffer Digest(std::string_view password) { return Util::Crypto::Md5(AsBytes(password)); }

class SSOClient : public testing::Test {
 protected:
  SSOClient() { m_events.Subscribe(); }

  std::vector<AccountCheck> Check(LPCWSTR account, const CZvBuffer& digest) {
    m_client.CheckAccount(account, digest);
    EXPECT_THAT(m_heard, IsEmpty());
    m_clock.Advance(1s);
    return std::exchange(m_heard, {});
  }

  std::vector<AccountCheck> Answer(DWORD service, ByteSpan bytes) {
    const COPYDATASTRUCT message{service, bytes.size(), const_cast<BYTE*>(bytes.data())};
    m_client.OnCheckAccountResult(&message);
    return std::exchange(m_heard, {});
  }

  host::Platform m_platform;
  TestClock m_clock;
  UniqueWindow m_window{CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)};
  CSSOClient m_client{m_window.Get()};
  WindowSubclass m_bridge{m_window.Get(), [this](HWND, UINT message, WPARAM, LPARAM lParam) {
                            if (message != WM_COPYDATA) return std::optional<LRESULT>();
                            const auto* answer = reinterpret_cast<COPYDATASTRUCT*>(lParam);
                            m_lastAnswer = DataBag::FromBuffer(CZvBuffer(AsBytes(answer->lpData, answer->cbData)));
                            if (m_forwarding) m_client.OnCheckAccountResult(answer);
                            return std::optional<LRESULT>(0);
                          }};
  bool m_forwarding = true;
  DataBag m_lastAnswer;
  std::vector<AccountCheck> m_heard;
  Subscription<IFaceLoginEventSink> m_events{
      {[this](FaceLoginEvents, IZvData* data) { m_heard.push_back(DataBag(data).Get(kAccountCheckResult)); }}};
};

}  // namespace

TEST_F(SSOClient, VerifiesOnlyTheRightPasswordAndHasTheHostRememberIt) {
  host::FaceServices::RegisterWith(m_platform, nullptr);

  EXPECT_THAT(Check(L"10001", Digest("wrong")), ElementsAre(Refused));
  EXPECT_THAT(Check(L"19999", Digest("sesame")), ElementsAre(Refused));
  EXPECT_THAT(Check(L"10001", CZvBuffer(Digest("sesame").Bytes().first(15))), IsEmpty());
  EXPECT_FALSE(GetSavedLoginData(L"10001"));

  for (LPCWSTR account : {L"10001", L"user@example.org"}) {
    EXPECT_THAT(Check(account, Digest("sesame")), ElementsAre(Verified));
    EXPECT_TRUE(GetSavedLoginData(account));
  }
}

TEST_F(SSOClient, JudgesAnswersByServiceAndAccount) {
  Check(L"10001", Digest("sesame"));
  const DWORD request = m_lastAnswer.Get(SSOAnswer::kRequest);
  const auto about = [request](LPCWSTR account) {
    return DataBag::Create().Set(SSOAnswer::kRequest, request).Set(SSOAnswer::kAccount, account);
  };

  EXPECT_THAT(Answer(0x1980, about(L"10002").Set(SSOAnswer::kSucceeded, true).ToBuffer()), IsEmpty());
  EXPECT_THAT(Answer(0x1984, about(L"10002").ToBuffer()), IsEmpty());
  EXPECT_THAT(Answer(0x1980, about(L"10001").Set(SSOAnswer::kError, SSOError::TimeOut).ToBuffer()),
              ElementsAre(TimedOut));
  EXPECT_THAT(ReadLog(), testing::EndsWith(" L3 [facelogin] SSoCheckAccount ret:3 nErrType1\r\n"));
  EXPECT_THAT(Answer(0x1984, about(L"10001").ToBuffer()), ElementsAre(Verified));
  EXPECT_THAT(Answer(0x1981, about(L"10001").ToBuffer()), ElementsAre(Refused));
  EXPECT_THAT(Answer(0x1983, about(L"10001").Set(SSOAnswer::kSucceeded, true).ToBuffer()), ElementsAre(Refused));
  EXPECT_THAT(Answer(0x1984, AsBytes(std::string_view("no bag"))), ElementsAre(Refused));
  EXPECT_THAT(Answer(0x1984, {}), ElementsAre(Refused));
}

TEST_F(SSOClient, TakesNoAnswerToAnEarlierRequestForTheSameAccount) {
  m_forwarding = false;
  Check(L"10001", Digest("sesame"));
  const DataBag earlier = m_lastAnswer;
  ASSERT_TRUE(earlier.Get(SSOAnswer::kSucceeded));

  m_forwarding = true;
  EXPECT_THAT(Check(L"10001", Digest("wrong")), ElementsAre(Refused));
  EXPECT_THAT(Answer(0x1980, earlier.ToBuffer()), IsEmpty());
}

TEST(LocateSSODll, PrefersTheSharedCopyUnlessTheOwnIsNewer) {
  const CZvStringW common = Util::Sys::GetProfileDir() + L"\\Common", own = Util::Sys::GetProfileDir() + L"\\Own";
  const CZvStringW local = own + L"\\ZvSSO\\Bin\\X.dll", plain = common + L"\\Ovantic\\ZvSSO\\Bin\\X.dll";
  const auto locate = [&] { return LocateSSODll(common + L"\\", own, L"X.dll"); };
  const auto registerVersion = [&](const CZvStringW& version) {
    const CZvStringW path = common + L"\\Ovantic\\ZvSSO\\" + version + L"\\Bin\\X.dll";
    FS::WriteAtomically(path, {});
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Ovantic\\ZvSSO", L"Version", REG_SZ, version.c_str(),
                    (version.size() + 1) * sizeof(wchar_t));
    return path;
  };
  const ScopeExit unregister([] { RegDeleteKeyW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Ovantic\\ZvSSO"); });

  EXPECT_EQ(locate(), std::nullopt);
  FS::WriteAtomically(local, {});
  EXPECT_EQ(locate(), local);
  FS::WriteAtomically(plain, {});
  EXPECT_EQ(locate(), plain);

  registerVersion(L"1");
  EXPECT_EQ(locate(), plain);
  const CZvStringW versioned = registerVersion(L"1.0");
  EXPECT_EQ(locate(), versioned);

  // Any of the system's own files has a version, which beats none.
  FS::WriteAtomically(local, FS::ReadAll(Util::Sys::GetModulePath(GetModuleHandleW(L"version.dll"))).value());
  EXPECT_EQ(locate(), local);
}
