#include <httplib.h>

#include "host/qr/qr_service.h"

#include <gmock/gmock.h>
#include <sharekit/convert.h>

#include "support/test_clock.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum QRLoginEventId;

struct Listener : CComObjectRoot<>, ISSOQRCallback {
  using Interfaces = InterfaceMap<ISSOQRCallback>;

  STDMETHODIMP OnEvent(QRLoginEventId id, IZvData* data) override {
    EXPECT_EQ(GetCurrentThreadId(), windowThread);
    ids.push_back(id);
    last = data;
    return S_OK;
  }

  const DWORD windowThread = GetCurrentThreadId();
  std::vector<QRLoginEventId> ids;
  DataBag last;
};

class QrLogin : public testing::Test {
 protected:
  // Gives the path in the new code's address.
  std::string NewCodePath() {
    EXPECT_EQ(service->Start(listener), S_OK);
    EXPECT_THAT(TakeEvents(), ElementsAre(TitleLogo, NewCode, GuidePicture));
    return Util::Convert::Utf8FromWS(service->GetAddress().substr(site.Url(L"").size()));
  }

  int Confirm(const std::string& path, const std::string& account) {
    const auto answer = phone.Post(path, httplib::Params{{"account", account}});
    return answer ? answer->status : 0;
  }

  std::vector<QRLoginEventId> TakeEvents() {
    PumpMessages();
    return std::exchange(listener->ids, {});
  }

  void SetUp() override { phone.set_read_timeout(60s); }

  TestClock clock;
  CComPtr<Listener> listener = CreateComObject<Listener>();
  LoopbackServer site;
  CComPtr<QrService> service = CreateComObject<QrService>(site);
  httplib::Client phone{"127.0.0.1", site.Port()};
};

TEST_F(QrLogin, AScanAndAConfirmationEarnOneTicketForThatAccount) {
  const std::string path = NewCodePath();
  EXPECT_FALSE(listener->last.Get(SSOQREventData::kGuidePicture).IsEmpty());
  EXPECT_THAT(listener->last.Get(SSOQREventData::kGuideUrl), testing::StartsWith(L"https://example.org/"));
  const auto page = phone.Get(path);
  ASSERT_TRUE(page);
  EXPECT_THAT(page->body, HasSubstr("value=\"user@example.org\""));
  EXPECT_EQ(Confirm(path, "99999"), 400);
  EXPECT_EQ(Confirm(path, "10001"), 200);
  EXPECT_EQ(Confirm(path, "10002"), 410);
  ASSERT_THAT(TakeEvents(), ElementsAre(ScanState, Succeeded));

  const CZvBuffer ticket = listener->last.Get(SSOQREventData::kTicket);
  EXPECT_EQ(listener->last.Get(SSOQREventData::kUin), 10001u);
  EXPECT_TRUE(service->RedeemTicket({.uin = 10001}, ticket));
  EXPECT_FALSE(service->RedeemTicket({.uin = 10001}, ticket));
  EXPECT_FALSE(service->RedeemTicket({.uin = 10001}, {}));

  ASSERT_EQ(Confirm(NewCodePath(), "10001"), 200);
  ASSERT_THAT(TakeEvents(), ElementsAre(Succeeded));
  EXPECT_FALSE(service->RedeemTicket({.uin = 10002}, listener->last.Get(SSOQREventData::kTicket)));
}

TEST_F(QrLogin, RefusesUnknownReplacedExpiredAndCancelledTokens) {
  const std::string replaced = NewCodePath();
  const std::string expiring = NewCodePath();
  EXPECT_EQ(Confirm("/qr/guess", "10001"), 410);
  EXPECT_EQ(Confirm(replaced, "10001"), 410);

  ZvClock::Sleep(2min - 10ms);
  clock.Advance(9ms);
  EXPECT_THAT(TakeEvents(), ElementsAre());
  clock.Advance(1ms);
  EXPECT_THAT(TakeEvents(), ElementsAre(Failed));
  EXPECT_EQ(listener->last.Get(SSOQREventData::kErrorCode), kQRErrorExpired);
  EXPECT_EQ(Confirm(expiring, "10001"), 410);

  EXPECT_EQ(Confirm(NewCodePath(), "10001"), 200);
  service->Cancel();
  EXPECT_THAT(TakeEvents(), ElementsAre()) << "a confirmation that a cancel overtakes comes to nothing";
}

}  // namespace
}  // namespace host
