// The servers are real ones, started by fixture.py.

#include "services/proxy_validate_mgr.h"

#include <gmock/gmock.h>
#include <sharekit/handle.h>
#include <sharekit/string_bundle.h>
#include <sharekit/system.h>

#include <array>

#include "services/resources.h"
#include "support/test_clock.h"

namespace {

using testing::ElementsAre;
using enum ProxyType;
constexpr int kWorks = -2;
constexpr int kFails = -3;

class Listener : public CComObjectRoot<>, public IProxyTestListener {
 public:
  using Interfaces = InterfaceMap<IProxyTestListener>;

  STDMETHODIMP OnProxyTestResult(ProxyTestResult code, int) override {
    heard.push_back(static_cast<int>(code));
    if (const auto action = std::exchange(once, nullptr)) action();
    return S_OK;
  }

  bool Await(size_t count) const {
    return PumpUntil([&] { return heard.size() >= count; });
  }

  std::vector<int> heard;
  std::function<void()> once;
};

DataBag Request(ProxyType type, LPCWSTR server, std::string_view password = {}) {
  const DataBag request = DataBag::Create()
                              .Set(ProxySetting::kType, type)
                              .Set(ProxySetting::kAddress, L"127.0.0.1")
                              .Set(ProxySetting::kPort, std::stoi(Util::Sys::GetEnvironmentText(server)));
  if (!password.empty())
    request.Set(ProxySetting::kUser, L"ada").Set(ProxySetting::kPassword, CZvBuffer(AsBytes(password)));
  return request;
}

// The user's Internet settings name these proxies while this lives.
class SystemProxies {
 public:
  explicit SystemProxies(const CZvStringA& list) {
    constexpr DWORD kVersion = 0x46, kDirectOrProxy = 3;
    CZvBuffer value(BytesOf(std::array<DWORD, 4>{kVersion, 0, kDirectOrProxy, list.size()}));
    value.Append(AsBytes(list));
    value.Append(BytesOf(std::array<DWORD, 2>{}));
    RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_BINARY, value.GetData(), value.GetSize());
  }
  ~SystemProxies() { RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, kValue); }

 private:
  static constexpr LPCWSTR kKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\Connections";
  static constexpr LPCWSTR kValue = L"DefaultConnectionSettings";
};

class ProxyTester : public testing::Test {
 protected:
  // No test times out unless the clock is moved, however slow the machine is.
  TestClock clock;
  CComPtr<CComObject<CZvProxyValidateMgr>> tester = CreateComObject<CZvProxyValidateMgr>();
  CComPtr<Listener> listener = CreateComObject<Listener>();
};

TEST_F(ProxyTester, TellsAWorkingProxyFromARefusingOrDeadOne) {
  const struct {
    ProxyType type;
    LPCWSTR server;
    const char* password;
    int expected;
  } cases[] = {
      {Http, L"HTTP_OPEN", "", kWorks},
      {Http, L"HTTP_PASSWORD", "lovelace", kWorks},
      {Http, L"HTTP_PASSWORD", "wrong", kFails},
      {Http, L"HTTP_PASSWORD", "", kFails},
      {Http, L"HTTP_DENYING", "", kFails},
      {Http, L"SOCKS_OPEN", "", kFails},
      {Http, L"DEAD", "", kFails},
      {Socks5, L"SOCKS_OPEN", "", kWorks},
      {Socks5, L"SOCKS_OPEN", "not needed", kWorks},
      {Socks5, L"SOCKS_PASSWORD", "lovelace", kWorks},
      {Socks5, L"SOCKS_PASSWORD", "wrong", kFails},
      {Socks5, L"SOCKS_PASSWORD", "", kFails},
      {Socks5, L"SOCKS_DENYING", "", kFails},
      {Socks5, L"DEAD", "", kFails},
  };
  for (const auto& [type, server, password, expected] : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(type) << ' ' << server << ' ' << password);
    listener->heard.clear();
    ASSERT_EQ(tester->StartTest(Request(type, server, password), listener), S_OK);
    ASSERT_TRUE(listener->Await(1));
    EXPECT_THAT(listener->heard, ElementsAre(expected));
  }
}

TEST_F(ProxyTester, ReachesATestAddressAtThePortThatItNames) {
  const CZvStringW deployed = LoadPlatformString(L"HttpProxyTestUrl");
  for (const auto& [target, expected] : {std::pair{L"SILENT", kWorks}, {L"DEAD", kFails}}) {
    ZvStringBundle::SetString(L"platform:HttpProxyTestUrl", L"127.0.0.1:" + Util::Sys::GetEnvironmentText(target));
    listener->heard.clear();
    ASSERT_EQ(tester->StartTest(Request(Http, L"HTTP_DIRECT"), listener), S_OK);
    ASSERT_TRUE(listener->Await(1));
    EXPECT_THAT(listener->heard, ElementsAre(expected)) << target;
  }
  ZvStringBundle::SetString(L"platform:HttpProxyTestUrl", deployed);
}

TEST_F(ProxyTester, RefusesASecondTestUntilASilentProxyHasTimedOut) {
  const auto other = CreateComObject<Listener>();
  for (const ProxyType type : {Http, Socks5}) {
    listener->heard.clear();
    ASSERT_EQ(tester->StartTest(Request(type, L"SILENT"), listener), S_OK);
    clock.Advance(kProxyTimeout - 1s);
    EXPECT_EQ(tester->StartTest(Request(Http, L"HTTP_OPEN"), other), E_FAIL);
    clock.Advance(1s);
    EXPECT_THAT(listener->heard, ElementsAre(kFails));
  }
  EXPECT_THAT(other->heard, ElementsAre());
}

TEST_F(ProxyTester, RejectsBadRequestsAndKeepsAListenerOnlyOnce) {
  EXPECT_EQ(tester->StartTest(nullptr, listener), E_INVALIDARG);
  EXPECT_EQ(tester->StartTest(DataBag::Create(), listener), E_FAIL);
  EXPECT_EQ(tester->StartTest(Request(ProxyType{2}, L"HTTP_OPEN"), listener), E_NOTIMPL);
  EXPECT_EQ(tester->StartTest(Request(Http, L"HTTP_OPEN").Set(ProxySetting::kAddress, L""), listener), E_FAIL);

  ASSERT_EQ(tester->StartTest(Request(Http, L"HTTP_OPEN"), listener), S_OK);
  ASSERT_TRUE(listener->Await(1));
  EXPECT_THAT(listener->heard, ElementsAre(kWorks));
}

TEST_F(ProxyTester, LetsAListenerStartTheNextTestOrReleaseTheTester) {
  listener->once = [&] {
    EXPECT_EQ(tester->StartTest(Request(Socks5, L"SOCKS_OPEN"), listener), S_OK);
    listener->once = [&] { tester.Reset(); };
  };
  ASSERT_EQ(tester->StartTest(Request(Http, L"DEAD"), listener), S_OK);
  ASSERT_TRUE(listener->Await(2));
  EXPECT_THAT(listener->heard, ElementsAre(kFails, kWorks));
}

TEST_F(ProxyTester, SaysNothingOfATestThatWasStopped) {
  ASSERT_EQ(tester->StartTest(Request(Http, L"HTTP_OPEN"), listener), S_OK);
  tester->Uninitialize();
  tester->Initialize();
  ASSERT_EQ(tester->StartTest(Request(Socks5, L"SILENT"), listener), S_OK);
  tester.Reset();
  clock.Advance(2 * kProxyTimeout);
  EXPECT_THAT(listener->heard, ElementsAre());
}

TEST_F(ProxyTester, TakesTheServerFromTheSystemSettings) {
  const DataBag request = Request(System, L"DEAD");
  EXPECT_EQ(tester->StartTest(request, listener), E_NOTIMPL);
  {
    const SystemProxies proxies("ftp=127.0.0.1:21");
    EXPECT_EQ(tester->StartTest(request, listener), E_FAIL);
  }
  const std::string http = std::string("127.0.0.1:") + std::getenv("HTTP_OPEN");
  const std::string socks = std::string("127.0.0.1:") + std::getenv("SOCKS_OPEN");
  for (const std::string& list : {http, "http=127.0.0.1:1;https=" + http, "ftp=127.0.0.1:21;socks=" + socks}) {
    const SystemProxies proxies(list);
    listener->heard.clear();
    ASSERT_EQ(tester->StartTest(request, listener), S_OK) << list;
    ASSERT_TRUE(listener->Await(1));
    EXPECT_THAT(listener->heard, ElementsAre(kWorks)) << list;
  }
  EXPECT_EQ(request.Get(ProxySetting::kType), System);
}

}  // namespace
