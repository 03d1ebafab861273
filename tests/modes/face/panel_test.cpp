// Detection, deletion, the watch over the camera and the ways out of the panel.
#include "framework/main_window.h"
#include "panel_fixture.h"
#include "services/accounts.h"
#include "support/log_file.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Detection : public FacePanel {
 protected:
  Detection() {
    Enter({L"10001"});
    Click(L"StartDetectBtn");
  }

  void SeeFaceAndHear(std::string reply) {
    const size_t logged = ReadLog().size();
    ReplyWith(std::move(reply));
    SeeFace(FaceLoginEvents::DetectFace);
    ASSERT_TRUE(PumpUntil([&] { return ReadLog().find("FLS_Detect", logged) != std::string::npos; }));
  }
};

}  // namespace

TEST_F(Detection, ShowsTheRecognisedAccountAndThenHandsItOver) {
  SaveAccountRecord(10001, DataBag::Create().Set(AccountRecord::kNickName, L"Ada"));
  SeeFaceAndHear(R"({"ret":0,"yuvos":["10001"]})");
  m_clock.Advance(2999ms);
  EXPECT_TRUE(Shows(L"SucceedFrame"));
  EXPECT_EQ(TextOf(L"nickName"), L"Ada");
  EXPECT_THAT(m_raised, IsEmpty());

  m_clock.Advance(1ms);
  const DataBag event = m_raised[FacePanelEvents::kRecognised];
  EXPECT_EQ(event.Get(FacePanelEvents::kAccount), L"10001");
  EXPECT_EQ(event.Get(FacePanelEvents::kLoginState), -1);
  EXPECT_FALSE(event.Find(FacePanelEvents::kRefreshAllAccount));
  EXPECT_TRUE(GetIfFaceLogin() && !GetIfFaceLoginManager() && IsEnabled(L"Setting_Btn"));
}

TEST_F(Detection, CanBeCancelledAfterTheRecognition) {
  SeeFaceAndHear(R"({"ret":0,"yuvos":"10001"})");
  Click(L"cancelDetectBtn", L"Detect_Frame");
  m_clock.Advance(4s);
  EXPECT_TRUE(Shows(L"Manager_Frame") && !Shows(L"SucceedFrame"));
  EXPECT_THAT(m_raised, IsEmpty());
}

TEST_F(Detection, SignsInNobodyWhoIsNotEnrolledHere) {
  for (const char* reply :
       {R"({"ret":3,"yuvos":"10001"})", R"({"ret":0,"yuvos":10001})", "{", R"({"ret":0,"yuvos":"10002"})"}) {
    SeeFaceAndHear(reply);
  }
  const Request detect{FaceRequestType::Detect, L"", 1};
  EXPECT_THAT(WaitForRequests(5),
              ElementsAre(detect, detect, detect, detect, Request{FaceRequestType::Unbind, L"10002", 0}));
  m_clock.Advance(4s);
  EXPECT_THAT(m_raised, IsEmpty());
}

TEST_F(Detection, SendsOneFaceAtATimeAndOutlivesNoTransfer) {
  ReplyWith(R"({"ret":0,"yuvos":"10001"})");
  {
    const std::lock_guard serverIsBusy(m_mutex);
    SeeFace(FaceLoginEvents::DetectFace);
    SeeFace(FaceLoginEvents::DetectFace);
  }
  while (const auto lock = std::unique_lock(m_mutex)) {
    if (!m_requests.empty()) break;
  }
  std::exchange(m_panel, nullptr)->Close();
  m_clock.Advance(60s);
  EXPECT_EQ(WaitForRequests(1).size(), 1u);
  EXPECT_THAT(m_raised, IsEmpty());
}

TEST_F(FacePanel, OffersAnotherTryAfterHalfAMinuteOfDetection) {
  PlugInCamera(L"nobody");
  Enter({L"10001"});
  Click(L"StartDetectBtn");
  for (LPCWSTR tip : {L"FaceLogin_RebindInfo", L"FaceLogin_RebindInfo2"}) {
    ASSERT_TRUE(PumpUntil([&] { return TipIs(L"FaceLogin_Detecting") || (m_clock.Advance(10ms), false); }));
    for (int second = 0; second < 36; second += 4) {
      EXPECT_TRUE((Shows(L"Detect_Frame") && TipIs(L"FaceLogin_Detecting")) || second > 28) << second;
      SetFrameSeen(false);
      ASSERT_TRUE(PumpUntil(IsFrameSeen));
      m_clock.Advance(4s);
    }
    EXPECT_TRUE(Shows(L"ReBindFrame") && TipIs(tip)) << tip;
    Click(L"ReCaptureBtn");
    FireFaceLoginEvent(FaceLoginEvents::DetectFace);
  }
}

TEST_F(FacePanel, SaysAtOnceThatTheServerCannotBeReachedRatherThanThatTheFaceIsUnknown) {
  ZvStringBundle::SetString(L"platform:FaceLogin_postUrl", host::LoopbackServer().Url());
  PlugInCamera(L"nobody");
  Enter({L"10001"});
  Click(L"StartDetectBtn");
  const size_t logged = ReadLog().size();
  SeeFace(FaceLoginEvents::DetectFace);
  ASSERT_TRUE(PumpUntil([&] { return ReadLog().find("ondownload failed", logged) != std::string::npos; }));
  // At once, as a refused connection will not be accepted the next time either.
  EXPECT_TRUE(Shows(L"ReBindFrame") && TipIs(L"FaceLogin_CheckOverTime"));
}

TEST_F(FacePanel, SaysThatThereIsNoCameraAndLeadsBackToThePassword) {
  Enter({L"10001"});
  EXPECT_TRUE(Shows(L"loadingCtrl") && !IsEnabled(L"Setting_Btn"));
  m_clock.Advance(5s);
  EXPECT_TRUE(TipIs(L"FaceLogin_NoDev") && !Shows(L"loadingCtrl"));

  Click(L"cancelDetectBtn");
  EXPECT_TRUE(m_raised[FacePanelEvents::kLeft].Get(FacePanelEvents::kRefreshAllAccount));
  EXPECT_TRUE(IsEnabled(L"Setting_Btn") && !GetIfFaceLogin() && !GetIfFaceLoginManager());
}

TEST_F(FacePanel, RestartsASilentCameraOnceBeforeItSaysSo) {
  const CZvStringW folder = Util::Sys::GetProfileDir() + L"\\camera";
  FS::WriteAtomically(folder + L"\\broken.png", {});
  PlugInCamera(folder);
  Enter({L"10001"});
  m_clock.Advance(9s);
  EXPECT_FALSE(Find(L"Content"));
  m_clock.Advance(1s);
  EXPECT_TRUE(TipIs(L"FaceLogin_VedioInvalid"));
}

TEST_F(FacePanel, DeletesAccountsFromTheTilesAndTheLastOneDirectly) {
  SaveAccountRecord(10003, DataBag::Create().Set(AccountRecord::kNickName, L"Cleo"));
  Enter({L"10001", L"10002", L"10003"});
  Click(L"deleteBtn");
  Click(L"Account1_Del");
  EXPECT_THAT(WaitForRequests(1), ElementsAre(Request{FaceRequestType::Unbind, L"10001", 0}));
  EXPECT_EQ(TextOf(L"NickName1") + TextOf(L"NickName2"), L"10002Cleo");
  EXPECT_TRUE(!Shows(L"Account_3") && TipIs(L"FaceLogin_DeleteSucceed"));
  Click(L"Account3_Del");
  Click(L"Account2_Del");
  EXPECT_THAT(GetFaceLoginAccounts(), ElementsAre(L"10002"));

  Click(L"DeleteCancel");
  Click(L"deleteBtn");
  EXPECT_TRUE(Shows(L"Manager_Frame") && !GetIfFaceLogin());
  m_clock.Advance(1s);
  EXPECT_TRUE(Shows(L"introduceFrame"));
}

TEST_F(FacePanel, LeavesTheKeyboardOnATileThatIsLeft) {
  Enter({L"10001", L"10002", L"10003"});
  Click(L"deleteBtn");
  FocusControl(Find(L"Account3_Del"));
  for (LPCWSTR last : {L"10002", L"10001"}) {
    SendMessageW(m_window.Handle(), WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(GetFaceLoginAccounts().back(), last);
  }
}

TEST_F(FacePanel, DoesNotCallADeletionDoneThatCouldNotBeSaved) {
  Enter({L"10001"});
  const UniqueHandle inUse = KeepOpen();
  Click(L"deleteBtn");
  EXPECT_TRUE(TipIs(L"FaceLogin_DeleteFail") && FindFaceLoginAccount(L"10001"));
}

TEST_F(FacePanel, GivesBackTheTileOfADeletionThatCouldNotBeSaved) {
  Enter({L"10001", L"10002"});
  Click(L"deleteBtn");
  const UniqueHandle inUse = KeepOpen();
  Click(L"Account1_Del");
  EXPECT_TRUE(TipIs(L"FaceLogin_DeleteFail") && FindFaceLoginAccount(L"10001"));
  EXPECT_EQ(TextOf(L"NickName1") + TextOf(L"NickName2"), L"1000110002");
  EXPECT_TRUE(Shows(L"Account_2"));
}

TEST_F(FacePanel, KeepsATileLitWhileThePointerIsOnAnyPartOfIt) {
  Enter({L"10001", L"10002"});
  Click(L"deleteBtn");
  const auto litAfter = [&](WkMessage id, LPCWSTR sender, LPCWSTR underPointer) {
    const RECT place = ReadValue(Find(underPointer), &IWkWin::GetScreenRect);
    SetCursorPos((place.left + place.right) / 2, (place.top + place.bottom) / 2);
    tagBaseArg message{.id = id};
    BOOL handled = FALSE;
    LRESULT result = 0;
    CComQIPtr<IWkMsgHandler>(Find(L"DeleteFrame"))->OnFrameMessage(Find(sender), &message, &handled, &result);
    CComPtr<IWkImage> border;
    Find(L"Account_2_ImageHighlightBorder")->GetBkImage(&border);
    return ReadValue(border, &IWkImage::GetSize).cx > 0;
  };

  EXPECT_FALSE(litAfter(WkMessage::MouseEnter, L"Account_1_Image", L"Account_1_Image"));
  EXPECT_TRUE(litAfter(WkMessage::MouseEnter, L"Account_2_Image", L"Account_2_Image"));
  EXPECT_TRUE(litAfter(WkMessage::MouseLeave, L"Account_2_Image", L"NickName2"));
  EXPECT_FALSE(litAfter(WkMessage::MouseLeave, L"NickName2", L"DeleteCancel"));
}

TEST_F(FacePanel, UnbindsWithoutAWindow) {
  AddFaceLoginAccount(L"10001", 10);
  const auto panel = CreateFaceSigndeck();
  EXPECT_EQ(panel->UnbindAccount(L"10002"), E_FAIL);
  EXPECT_EQ(panel->UnbindAccount(L"10001"), S_OK);
  EXPECT_THAT(WaitForRequests(1), ElementsAre(Request{FaceRequestType::Unbind, L"10001", 0}));
}

TEST_F(FacePanel, LeavesNothingBehindWhenItClosesDuringACheck) {
  Enter();
  Click(L"startBindBtn");
  CaptureAndGoOn();
  Submit(L"10001", L"sesame");
  EXPECT_TRUE(IsSameObject(GetGlobalValue(), Find(L"Pwd_Ctrl2")));

  m_panel->Close();
  EXPECT_EQ(m_panel.Detach()->Release(), 0u);
  EXPECT_FALSE(GetGlobalValue() || IsSSOCheckPending());
  m_clock.Advance(40s);
  EXPECT_THAT(WaitForRequests(0), IsEmpty());
}
