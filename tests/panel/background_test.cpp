#include "panel/background.h"

#include <basekit/data_report.h>
#include <sharekit/convert.h>

#include "host/network/net_setting_service.h"
#include "login_window_test.h"
#include "services/capable_machine.h"
#include "services/reports/data_report_mgr.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

class FakePlayer : public CComObjectRoot<>, public IShockwaveFlash {
 public:
  using Interfaces = InterfaceMap<IShockwaveFlash>;

  STDMETHODIMP LoadMovie(LPCWSTR file) override { return ReturnValue(&movie, file); }
  STDMETHODIMP FlashVersion(long* version) override { return ReturnValue(version, MAKELONG(0, 11)); }
  STDMETHODIMP FrameNum(long* frame) override { return ReturnValue(frame, 0); }
  STDMETHODIMP CallFunction(LPCWSTR request, BSTR*) override { return ReturnValue(&lastCall, request); }

  CZvStringW movie;
  CZvStringW lastCall;
};

using Background = LoginWindowTest;

TEST_F(Background, AMoviePlaysWhereThereIsAPlayerAndHearsOfEachLogin) {
  Save(10001, kSavedRecord);
  Open();
  Send(LoginIpc_LoadFlash);
  EXPECT_FALSE(Find(L"BackFlashCtrl"));
  Close();

  const auto player = CreateComObject<FakePlayer>();
  Util::Wk::SetObjectCreator([&](REFCLSID, REFIID iid, void** object) { return player->QueryInterface(iid, object); });
  const ScopeExit withdraw([] { Util::Wk::SetObjectCreator({}); });
  Open();
  if (!IsCapableMachine()) {
    Send(LoginIpc_LoadFlash);
    EXPECT_FALSE(Find(L"BackFlashCtrl"));
    return;
  }

  ASSERT_TRUE(PumpUntil([] { return Find(L"BackFlashCtrl") != nullptr; }));
  EXPECT_THAT(player->movie, EndsWith(L".swf"));
  PressLogin();
  EXPECT_EQ(player->lastCall,
            L"<invoke name=\"logon\" returntype=\"xml\"><arguments><number>1</number></arguments></invoke>");
  Press(L"Cancel_Btn");
  EXPECT_THAT(player->lastCall, HasSubstr(L"<number>0</number>"));
}

TEST(FlashMovie, FollowsTheTimeOfDay) {
  const std::pair<WORD, LPCWSTR> cases[] = {{5, L"night"}, {6, L"morning"},    {8, L"morning"},    {9, L"noon"},
                                            {16, L"noon"}, {17, L"afternoon"}, {19, L"afternoon"}, {20, L"night"}};
  for (const auto& [hour, movie] : cases) EXPECT_EQ(GetMovieOfHour(hour), Format(L"Signdeck2\\%s.swf", movie)) << hour;
}

TEST(FlashMovie, TextsCannotBreakOutOfACall) {
  EXPECT_EQ(BuildFlashInvokeXml(L"a\"b", {CZvStringW(L"</string>&"), true, -1}),
            L"<invoke name=\"a&quot;b\" returntype=\"xml\"><arguments><string>&lt;/string&gt;&amp;</string><true/>"
            L"<number>-1</number></arguments></invoke>");
}

TEST(CapableMachine, NeedsTwoCoresOverAGigabyteAndNoNetbookProcessor) {
  constexpr uint64_t kGigabyte = 1 << 30;
  EXPECT_TRUE(IsCapableMachine({2, kGigabyte + (1 << 20), L""}));
  EXPECT_FALSE(IsCapableMachine({2, kGigabyte + (1 << 20) - 1, L""}));
  EXPECT_FALSE(IsCapableMachine({1, 4 * kGigabyte, L""}));
  EXPECT_FALSE(IsCapableMachine({4, 4 * kGigabyte, L"Small ATOM 330"}));
}

class Banner : public LoginWindowTest {
 protected:
  Banner() {
    m_reports->Initialize();
    m_platform.GetCore().RegisterService<ILoginDataReportMgr>(m_reports);
  }
  ~Banner() override { Util::DataReport::ReleaseCodecs(); }

  // The report holds two little-endian words, each behind its field number: the seconds, and no download.
  static int ShownSeconds() {
    const CZvBuffer report = Util::DataReport::TakeReports()[kBannerReportId];
    EXPECT_EQ(Util::Encode::Encode16(report).substr(8), L"02020000");
    return report.GetSize() < 4 ? -1 : report.GetData()[2] | report.GetData()[3] << 8;
  }

  CComPtr<CComObject<CLoginDataReportMgr>> m_reports = CreateComObject<CLoginDataReportMgr>();
};

TEST_F(Banner, ReportsTheWholeSecondsOfEachTimeOnTheScreen) {
  const auto showThenWait = [&](int showing, ZvClock::duration time) {
    ShowWindow(Window(), showing);
    m_clock.Advance(time);
  };

  Open();
  m_clock.Advance(2s);
  showThenWait(SW_MINIMIZE, 5s);
  showThenWait(SW_RESTORE, 2500ms);
  g_pMainFrame->SetLogo(L"platformres:Signdeck2\\loginbk.jpg", L"Another banner");
  m_clock.Advance(1500ms);
  showThenWait(SW_HIDE, 5s);
  showThenWait(SW_SHOW, 1s);
  Close();
  // 2 + 4 + 1: a new picture does not end the time on the screen.
  EXPECT_EQ(ShownSeconds(), 7);
}

TEST_F(Banner, IsNotTimedWhileACardLiesOverItOrTheSettingsAreTurnedUp) {
  m_platform.GetCore().RegisterService<INetSettingService>(CreateComObject<host::NetSettingService>());
  Open();
  m_clock.Advance(1s);
  Press(L"FaceModeBtn");
  ASSERT_TRUE(IsControlShown(Find(L"QRSigndeck")));
  m_clock.Advance(10s);
  Press(L"CancelBtn");
  m_clock.Advance(2s);

  m_clock.SetStepPerRead(50ms);
  Press(L"Setting_Btn");
  m_clock.SetStepPerRead(0ms);
  ASSERT_TRUE(Find(L"Btn_Cancel"));
  m_clock.Advance(10s);
  m_clock.SetStepPerRead(50ms);
  Press(L"Btn_Cancel");
  m_clock.SetStepPerRead(0ms);
  ASSERT_FALSE(Find(L"Btn_Cancel"));
  m_clock.Advance(1s);
  Close();
  // 1 + 2 + 1, and at most a second of each turn.
  EXPECT_EQ(ShownSeconds(), 4);
}

}  // namespace
