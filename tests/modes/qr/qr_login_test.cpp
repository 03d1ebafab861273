// The panel and the hook together, with one window in the slots of both processes.

#include <basekit/url.h>
#include <fwbase/multi_login.h>
#include <gmock/gmock.h>
#include <signdeck/ipc.h>

#include <map>

#include "modes/qr/qr_window_hook.h"
#include "services/command_line.h"
#include "services/ipc_reporter.h"
#include "support/stage.h"

namespace {

using enum QRLoginEventId;
using namespace SSOQREventData;

struct FakeService : CComObjectRoot<>, ISSOQRService {
  using Interfaces = InterfaceMap<ISSOQRService>;

  STDMETHODIMP Start(ISSOQRCallback* newCallback) override {
    callback = newCallback;
    ++starts;
    return S_OK;
  }
  STDMETHODIMP Cancel() override { return S_OK; }

  CComPtr<ISSOQRCallback> callback;
  int starts = 0;
};

class QRLogin : public Stage {
 protected:
  void SetUp() override {
    GetCmdLineArgs().push_back(SwitchMLogin);
    Util::MultiLogin::SetCurMappingName(L"QRLoginTest");
    IPCHandler::SetHwnd(IpcWnd_Host, Handle());
    IPCHandler::SetHwnd(IpcWnd_LoginProcess, Handle());
    m_platform.GetCore().RegisterService<ISSOQRService>(m_service);
    m_platform.GetCore().RegisterService<IIPCReporter>(m_reporter);

    m_qr->OnCreate(m_panel, nullptr);
    m_hook.SetPanel(m_qr);
    m_hook.Hook(Handle());
    Util::URL::SetOpener([this](const CZvStringW& address) {
      m_opened.push_back(address);
      return true;
    });
    PumpMessages();
  }

  void TearDown() override {
    Util::URL::SetOpener({});
    m_hook.Unhook();
    m_qr.Reset();
  }

  void Begin() {
    m_qr->Reset(TRUE);
    PumpMessages();
  }

  void ClickAndPump(LPCWSTR name) {
    Click(name);
    PumpMessages();
  }

  void Report(QRLoginEventId id, const DataBag& event = DataBag::Create()) { m_service->callback->OnEvent(id, event); }
  static DataBag Confirmation() {
    return DataBag::Create().Set(kUin, 10001).Set(kTicket, CZvBuffer(AsBytes("ticket")));
  }
  static DataBag Guide() { return DataBag::Create().Set(kGuideUrl, L"https://example.org/scan"); }

  // Where the pointer is, as the window and GetCursorPos both see it.
  void PointAt(POINT screen) const {
    SetCursorPos(screen.x, screen.y);
    ScreenToClient(Handle(), &screen);
    SendMessageW(Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(screen.x, screen.y));
  }
  void PointAtCode() const {
    const RECT code = CodeRect();
    PointAt({(code.left + code.right) / 2, code.bottom - 10});
  }
  RECT CodeRect() const { return ReadValue(Find(L"QRCode"), &IWkWin::GetScreenRect); }
  // Once a fade that is under way has had its last frame.
  bool GuideShown() {
    m_clock.Advance(kGuideFade + 20ms);
    return IsControlShown(Find(L"QRGuidPic"));
  }
  // What the window has painted in the middle of the logo on the code.
  COLORREF CodeLogoColour() const {
    const RECT logo = ReadValue(Find(L"QRCodeLogo"), &IWkWin::GetScreenRect);
    POINT middle{(logo.left + logo.right) / 2, (logo.top + logo.bottom) / 2};
    ScreenToClient(Handle(), &middle);
    UpdateWindow(Handle());
    const HDC dc = GetDC(Handle());
    const COLORREF colour = GetPixel(dc, middle.x, middle.y);
    ReleaseDC(Handle(), dc);
    return colour;
  }
  std::map<DWORD, DWORD> Counts() const {
    DataArray counters;
    EXPECT_EQ(m_reporter->ExportBigTArray(&counters), S_OK);
    std::map<DWORD, DWORD> counts;
    for (const DataBag& counter : counters.Bags())
      counts[counter.Get(CounterItem::kId)] = counter.Get(CounterItem::kCount);
    return counts;
  }
  // Begins an attempt whose code comes with a guide, and points at the code.
  bool ShowGuideOnNewCode() {
    Begin();
    Report(NewCode);
    Report(GuidePicture, Guide());
    PointAtCode();
    return GuideShown();
  }

  bool IsWaiting() const { return ReadValue(m_qr, &IQRSigndeck::IsWaiting); }
  std::vector<LoginAccount> Accounts() const {
    MultiLoginAccountList list;
    m_qr->GetAccountList(list);
    return list.entries;
  }

  static constexpr ZvClock::duration kGuideFade = 450ms;

  TestClock m_clock;
  CComPtr<CComObject<CIPCReporter>> m_reporter = CreateComObject<CIPCReporter>();
  std::vector<CZvStringW> m_opened;
  QRLoginWindowHook& m_hook = QRLoginWindowHook::GetInstance();
  CComPtr<FakeService> m_service = CreateComObject<FakeService>();
  CComPtr<IQRSigndeck> m_qr = CreateQRSigndeck();
};

TEST_F(QRLogin, TheAccountReachesThePanelAndTheTicketDoesNot) {
  Begin();
  Report(NewCode);
  Report(Succeeded, Confirmation());

  ASSERT_EQ(Accounts().size(), 1u);
  EXPECT_EQ(Accounts()[0].account, L"10001");
  EXPECT_EQ(AsChars(m_hook.GetQRTicket()), "ticket");
  const DataBag shared = IPCHandler::GetShareInfo(kShareQRLogin);
  EXPECT_EQ(shared.Get(kUin), 10001u);
  EXPECT_FALSE(shared.Find(kTicket));

  Begin();
  EXPECT_TRUE(m_hook.GetQRTicket().IsEmpty());
}

TEST_F(QRLogin, ASuccessWithoutAnAccountIsAFailure) {
  Begin();
  Report(NewCode);
  Report(Succeeded);
  EXPECT_TRUE(Accounts().empty());
  EXPECT_EQ(TextOf(L"TipContent"), L"That did not work. Try again");
}

TEST_F(QRLogin, CancelEndsTheWaitAndDropsTheTicketAndLateEvents) {
  Begin();
  Report(TitleLogo, Confirmation());
  ASSERT_TRUE(IsWaiting());
  ClickAndPump(L"CancelBtn");
  EXPECT_FALSE(IsWaiting());

  Report(Succeeded, Confirmation());
  m_qr->OnSSOQREvent(Succeeded, Confirmation());
  EXPECT_TRUE(Accounts().empty());
  EXPECT_TRUE(m_hook.GetQRTicket().IsEmpty());
}

TEST_F(QRLogin, AsksAgainOnlyWhileItWaitsOrOnceForClicks) {
  Begin();
  SendMessageW(Handle(), LoginIpc_QRNotifyHost, 0, 0);
  PumpMessages();
  EXPECT_EQ(m_service->starts, 2);

  Report(NewCode);
  SendMessageW(Handle(), LoginIpc_QRNotifyHost, 0, 0);
  Report(Failed, DataBag::Create().Set(kErrorCode, kQRErrorExpired).Set(kFailMessage, L"0x20"));
  EXPECT_EQ(TextOf(L"TipContent"), L"The code has expired. Get a new one");
  ClickAndPump(L"QRCode");
  ClickAndPump(L"QRCode");
  EXPECT_EQ(m_service->starts, 3);
}

TEST_F(QRLogin, TheGuideStaysWhileThePointerIsOnTheCodeAndOpensItsPage) {
  Begin();
  Report(NewCode);
  PointAtCode();
  EXPECT_FALSE(GuideShown()) << "before a guide has come";

  Report(GuidePicture, Guide());
  PointAtCode();
  ASSERT_TRUE(GuideShown());
  const RECT code = CodeRect();
  PointAt({code.right, code.bottom});
  m_clock.Advance(120ms);
  EXPECT_TRUE(GuideShown()) << "the edges are the code's";

  ClickAndPump(L"QRGuidPic");
  EXPECT_THAT(m_opened, testing::ElementsAre(L"https://example.org/scan"));
  EXPECT_EQ(m_service->starts, 1);

  PointAt({code.right + 1, code.bottom});
  m_clock.Advance(120ms);
  EXPECT_FALSE(GuideShown());
  ClickAndPump(L"QRGuidPic");
  EXPECT_EQ(m_opened.size(), 1u) << "the place of a hidden guide is the code's";
  EXPECT_EQ(m_service->starts, 2);
}

TEST_F(QRLogin, TheGuideFadesWhileTheWindowGoesOnAndWithoutAnAddressLeadsNowhere) {
  Begin();
  Report(NewCode);
  Report(GuidePicture);
  const auto before = ZvClock::now();
  PointAtCode();
  EXPECT_EQ(ZvClock::now(), before) << "the window stood still while the guide came";
  ASSERT_TRUE(GuideShown());

  ClickAndPump(L"QRGuidPic");
  EXPECT_THAT(m_opened, testing::IsEmpty());
  EXPECT_FALSE(Counts().contains(0x8002fb6));
  EXPECT_EQ(m_service->starts, 1);
}

TEST_F(QRLogin, ACodeThatFailedIsFaintUntilANewOneComes) {
  Begin();
  Report(NewCode);
  const COLORREF fresh = CodeLogoColour();
  Report(Failed, DataBag::Create().Set(kErrorCode, kQRErrorExpired));
  EXPECT_NE(CodeLogoColour(), fresh);
  Report(NewCode);
  EXPECT_EQ(CodeLogoColour(), fresh);
}

TEST_F(QRLogin, AGuideThatThePointerPassesOverGoesBackFromWhereItsFadeGotTo) {
  Begin();
  Report(NewCode);
  Report(GuidePicture, Guide());
  PointAtCode();
  m_clock.Advance(90ms);
  PointAt({0, 0});
  m_clock.Advance(40ms);
  // Faded in for about a quarter when the pointer was missed, so out again as quickly.
  m_clock.Advance(200ms);
  EXPECT_FALSE(IsControlShown(Find(L"QRGuidPic")));
}

TEST_F(QRLogin, TakesTheGuideDownFromACodeThatFailedWasScannedOrIsBeingReplaced) {
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"a failure", [&] { Report(Failed); }},
      {"a scan", [&] { Report(ScanState, DataBag::Create().Set(kScanState, QRScanState::Scanned)); }},
      {"a start that failed", [&] { SendMessageW(Handle(), LoginIpc_QRStartFailed, 0, 0); }},
      {"a new attempt", [&] { Begin(); }},
  };
  for (const auto& [step, take] : steps) {
    PointAt({0, 0});
    m_clock.Advance(120ms);
    ASSERT_TRUE(ShowGuideOnNewCode());
    take();
    EXPECT_FALSE(GuideShown()) << "after " << step;
    PointAtCode();
    EXPECT_FALSE(GuideShown()) << "offered again after " << step;
  }
}

TEST_F(QRLogin, AnAttemptThatEndsTakesItsGuideAlong) {
  const std::pair<const char*, std::function<void()>> ends[] = {
      {"a success", [&] { Report(Succeeded, Confirmation()); }},
      {"a cancel", [&] { ClickAndPump(L"CancelBtn"); }},
  };
  for (const auto& [end, take] : ends) {
    ASSERT_TRUE(ShowGuideOnNewCode());
    take();
    EXPECT_FALSE(GuideShown()) << "after " << end;

    Begin();
    Report(NewCode);
    PointAtCode();
    EXPECT_FALSE(GuideShown()) << "in the attempt after " << end;
  }
}

TEST_F(QRLogin, TheKeysGoToCancelOnceTheLinkForANewCodeHasGone) {
  Begin();
  Report(NewCode);
  Report(Failed, DataBag::Create().Set(kErrorCode, kQRErrorExpired));
  FocusControl(Find(L"TipContent"));
  Press(VK_RETURN);
  PumpMessages();
  Report(NewCode);
  ASSERT_EQ(m_service->starts, 2);

  Press(VK_SPACE);
  PumpMessages();
  EXPECT_TRUE(ReadValue(m_qr, &IWkWin::IsHidden)) << "the panel was not cancelled";
}

TEST_F(QRLogin, SaysSoWhenTheHostHasNoService) {
  m_platform.GetCore().RegisterService<ISSOQRService>(nullptr);
  Begin();
  EXPECT_FALSE(IsWaiting());
  EXPECT_EQ(TextOf(L"TipContent"), L"Signing in by QR code is not available.");
}

TEST_F(QRLogin, CountsTheWholeSecondsOfAnAttemptBesideEachStep) {
  Begin();
  m_clock.Advance(95600ms);
  ClickAndPump(L"CancelBtn");
  EXPECT_THAT(Counts(), testing::ElementsAre(testing::Pair(0x8002fb0, 1), testing::Pair(0x8002fb5, 1),
                                             testing::Pair(0x8002fb8, 95)));
}

TEST_F(QRLogin, IsNewOnlyOnce) {
  EXPECT_TRUE(CheckFirstTimeQRLogin());
  EXPECT_FALSE(CheckFirstTimeQRLogin());
}

}  // namespace
