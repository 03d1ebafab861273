#include "host/face/face_services.h"
#include "panel_fixture.h"
#include "services/accounts.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace {

void ClaimVerified() {
  FireFaceLoginEvent(FaceLoginEvents::CheckAccountResult,
                     DataBag::Create().Set(kAccountCheckResult, AccountCheck::Verified));
}

struct DeleteDialog : CComObjectRoot<>, IAccountDeleteDialog {
  using Interfaces = InterfaceMap<IAccountDeleteDialog>;
  STDMETHODIMP Ask(IWkFrame*, BOOL, LPCWSTR, DeleteChoice* out) override { return ReturnValue(out, choice); }
  DeleteChoice choice{};
};

struct AgreementDialog : CComObjectRoot<>, IAgreementDialog {
  using Interfaces = InterfaceMap<IAgreementDialog>;
  STDMETHODIMP Run(LPCWSTR, LPCWSTR, POINT, HWND) override { return answer; }
  HRESULT answer = S_OK;
};

class Enrolment : public FacePanel {
 protected:
  void ReachTheForm() {
    Enter();
    Click(L"startBindBtn");
    CaptureAndGoOn();
  }
};

}  // namespace

TEST_F(Enrolment, GoesFromFiveCapturesOverTheAccountCheckToDetection) {
  Enter();
  EXPECT_TRUE(Shows(L"introduceFrame") && GetIfFaceLogin() && GetIfFaceLoginManager());
  SeeFace(FaceLoginEvents::CaptureFace);
  Click(L"startBindBtn");
  for (int i = 0; i < 4; ++i) SeeFace(FaceLoginEvents::CaptureFace);
  EXPECT_THAT(TextOf(L"Content"), EndsWith(L"4/5"));
  EXPECT_TRUE(Shows(L"schedule2") && !Shows(L"schedule4") && !Shows(L"captrue_nextBtn"));
  CaptureAndGoOn();
  EXPECT_TRUE(Shows(L"inputFrame") && Shows(L"schedule4") && !Shows(L"CaptureFaceFrame"));

  ReplyWith(R"({"ret":200})");
  Find<IWkOptionCtrl>(L"OptionCtrl2")->SetStatus(50);
  Submit(L"10001", L"sesame");
  EXPECT_FALSE(IsEnabled(L"Account_Cbx2") || IsEnabled(L"Pwd_Ctrl2") || IsEnabled(L"SureOk"));
  m_clock.Advance(1s);
  ASSERT_TRUE(PumpUntil([&] { return TipIs(L"FaceLogin_BindSucceed"); }));
  EXPECT_THAT(WaitForRequests(1), ElementsAre(Request{FaceRequestType::Bind, L"10001", 5}));
  EXPECT_EQ(GetFaceLoginAccountData(L"10001"), 50u);
  EXPECT_EQ(GetAccountInfo(L"10001").Get(AccountRecord::kState), 50);

  m_clock.Advance(2s);
  EXPECT_TRUE(Shows(L"Detect_Frame") && !Shows(L"scheduleFrame"));
  EXPECT_FALSE(ReadValue(Find<IWkPwdCtrl>(L"Pwd_Ctrl2"), &IWkPwdCtrl::GetFilledFlag));
}

TEST_F(Enrolment, TakesTheAdviceAwayWithTheLastPicture) {
  PlugInCamera(L"nobody");
  Enter();
  Click(L"startBindBtn");
  ASSERT_TRUE(PumpUntil([&] { return Shows(L"CaptureFaceInfo"); }));
  for (int i = 0; i < 5; ++i) SeeFace(FaceLoginEvents::CaptureFace);
  SetFrameSeen(false);
  ASSERT_TRUE(PumpUntil(IsFrameSeen));
  EXPECT_FALSE(Shows(L"CaptureFaceInfo"));
}

// As on the main form: a round dot on the picture's lower right corner.
TEST_F(Enrolment, PutsTheStatusDotOnTheCornerOfThePicture) {
  ReachTheForm();
  const RECT dot = ReadValue(FindChildControl(Find(L"OptionCtrl2"), L"Status_Btn"), &IWkWin::GetScreenRect);
  const RECT picture = ReadValue(Find(L"AccountImageBkg2"), &IWkWin::GetScreenRect);
  EXPECT_EQ(dot.right - dot.left, dot.bottom - dot.top);
  EXPECT_TRUE(PtInRect(&dot, {picture.right - 1, picture.bottom - 1}) && !PtInRect(&picture, {dot.right, dot.bottom}));
}

TEST_F(Enrolment, NeedsBothConsentsAnAccountAndAPassword) {
  ReachTheForm();
  EXPECT_FALSE(IsEnabled(L"SureOk"));
  SetChecked(Find<IWkCheckable>(L"Agree_Cbtn"), true);
  SetChecked(Find<IWkCheckable>(L"Remember_Cbtn"), false);
  EXPECT_FALSE(IsEnabled(L"SureOk"));
  SetChecked(Find<IWkCheckable>(L"Remember_Cbtn"), true);

  for (LPCWSTR typed : {L"", L"100", L"01"}) {
    Submit(typed, L"");
    EXPECT_FALSE(IsSSOCheckPending()) << typed;
  }
  Submit(L"", L"sesame");
  EXPECT_TRUE(IsSSOCheckPending());
}

TEST_F(Enrolment, UploadsNothingAfterAWrongPasswordOrAnAnswerThatNobodyWaitsFor) {
  ReachTheForm();
  ClaimVerified();
  EXPECT_TRUE(TipIs(L"FaceLogin_BindTip"));

  Submit(L"10001", L"wrong");
  m_clock.Advance(1s);
  ClaimVerified();
  EXPECT_TRUE(TipIs(L"FaceLogin_InPutCorrectPwd"));
  EXPECT_TRUE(IsEnabled(L"Account_Cbx2") && IsEnabled(L"SureOk"));

  m_clock.Advance(40s);
  EXPECT_TRUE(Shows(L"inputFrame"));
  EXPECT_THAT(WaitForRequests(0), IsEmpty());
}

TEST_F(Enrolment, GivesUpOnACheckThatIsNeverAnswered) {
  ReachTheForm();
  const WindowSubclass deaf(m_window.Handle(), [](HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_COPYDATA ? std::optional<LRESULT>(0) : std::nullopt;
  });
  Submit(L"10001", L"sesame");
  m_clock.Advance(30s);
  EXPECT_TRUE(Shows(L"CaptureFaceFrame") && TipIs(L"FaceLogin_TipTimeOUt"));
  EXPECT_FALSE(IsSSOCheckPending());
  // The pictures wait until the user has read why they start again.
  for (int i = 0; i < 5; ++i) SeeFace(FaceLoginEvents::CaptureFace);
  EXPECT_TRUE(TipIs(L"FaceLogin_TipTimeOUt"));

  m_clock.Advance(3s);
  SeeFace(FaceLoginEvents::CaptureFace);
  EXPECT_THAT(TextOf(L"Content"), EndsWith(L"1/5"));
  CaptureAndGoOn();
  ClaimVerified();
  EXPECT_TRUE(TipIs(L"FaceLogin_BindTip"));
}

TEST_F(Enrolment, FailsOnAReplyThatIsNoSuccess) {
  ReachTheForm();
  Submit(L"10001", L"sesame");
  for (const char* reply : {R"({"ret":1})", R"({"ret":"0"})", "<html>"}) {
    ReplyWith(reply);
    m_clock.Advance(1s);
    ASSERT_TRUE(PumpUntil([&] { return TipIs(L"FaceLogin_BindFailed"); })) << reply;
    EXPECT_EQ(GetFaceLoginAccountCount(), 0u);
    Click(L"SureOk");
  }
}

TEST_F(Enrolment, DoesNotCallAnEnrolmentDoneThatCouldNotBeSaved) {
  ReachTheForm();
  Submit(L"10001", L"sesame");
  {
    const UniqueHandle inUse = KeepOpen();
    ASSERT_TRUE(inUse);
    m_clock.Advance(1s);
    ASSERT_TRUE(PumpUntil([&] { return TipIs(L"FaceLogin_BindFailed"); }));
    EXPECT_TRUE(IsEnabled(L"Account_Cbx2") && IsEnabled(L"SureOk"));
    m_clock.Advance(2s);
    EXPECT_TRUE(Shows(L"inputFrame"));
    EXPECT_FALSE(FindFaceLoginAccount(L"10001") || GetAccountInfo(L"10001"));
  }

  Click(L"SureOk");
  m_clock.Advance(1s);
  ASSERT_TRUE(PumpUntil([&] { return TipIs(L"FaceLogin_BindSucceed"); }));
  EXPECT_TRUE(FindFaceLoginAccount(L"10001"));
}

// The account check answers at once, and the upload then goes nowhere.
TEST_F(Enrolment, SaysAtOnceThatTheServerCannotBeReachedAndKeepsThePictures) {
  ZvStringBundle::SetString(L"platform:FaceLogin_postUrl", host::LoopbackServer().Url());
  ReachTheForm();
  Submit(L"10001", L"sesame");
  m_clock.Advance(1s);
  ASSERT_TRUE(PumpUntil([&] { return TipIs(L"FaceLogin_CheckOverTime"); }));
  EXPECT_TRUE(IsEnabled(L"Account_Cbx2") && IsEnabled(L"SureOk"));

  m_clock.Advance(30s);
  EXPECT_TRUE(Shows(L"inputFrame") && !Shows(L"CaptureFaceFrame"));
}

TEST_F(Enrolment, FailsWhenThePasswordCannotBeRemembered) {
  host::FaceServices::RegisterWith(m_platform, nullptr);
  SaveAccountRecord(10002, DataBag::Create());
  ReachTheForm();
  Submit(L"10001", L"sesame");
  {
    const UniqueHandle inUse = KeepOpen(L"Accounts.dat");
    ASSERT_TRUE(inUse);
    m_clock.Advance(1s);
    EXPECT_TRUE(TipIs(L"FaceLogin_BindFailed"));
    EXPECT_TRUE(IsEnabled(L"Account_Cbx2") && IsEnabled(L"SureOk"));
    EXPECT_THAT(WaitForRequests(0), IsEmpty());
  }

  Click(L"SureOk");
  m_clock.Advance(1s);
  ASSERT_TRUE(PumpUntil([&] { return TipIs(L"FaceLogin_BindSucceed"); }));
  EXPECT_TRUE(GetSavedLoginData(L"10001") && FindFaceLoginAccount(L"10001"));
}

TEST_F(Enrolment, StaysWhereTheUserWentOnceTheFaceIsAdded) {
  ReachTheForm();
  Submit(L"10001", L"sesame");
  m_clock.Advance(1s);
  ASSERT_TRUE(PumpUntil([&] { return TipIs(L"FaceLogin_BindSucceed"); }));
  Click(L"SureCancel");
  m_clock.Advance(2s);
  EXPECT_TRUE(Shows(L"Manager_Frame") && !Shows(L"Detect_Frame"));
}

TEST_F(Enrolment, TakesNoReplyToAnUploadThatTheUserLeft) {
  ReachTheForm();
  HoldReplies(true);
  Submit(L"10001", L"sesame");
  m_clock.Advance(1s);
  WaitForRequests(1);
  Click(L"SureCancel");
  Click(L"startBindBtn");
  CaptureAndGoOn();
  // The left upload was to succeed, and the next one fails; by the end of the next, the first would have answered.
  ReplyWith(R"({"ret":1})");
  HoldReplies(false);

  Submit(L"10001", L"sesame");
  m_clock.Advance(1s);
  ASSERT_TRUE(PumpUntil([&] { return TipIs(L"FaceLogin_BindFailed"); }));
  EXPECT_EQ(WaitForRequests(2).size(), 2u);
  EXPECT_FALSE(FindFaceLoginAccount(L"10001"));
}

TEST_F(Enrolment, CanBeCancelledWhileTheCheckOrTheUploadRuns) {
  ZvStringBundle::SetString(L"platform:FaceLogin_postUrl", host::LoopbackServer().Url());
  const WindowSubclass deaf(m_window.Handle(), [](HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_COPYDATA ? std::optional<LRESULT>(0) : std::nullopt;
  });
  ReachTheForm();
  Submit(L"10001", L"sesame");
  ASSERT_FALSE(IsEnabled(L"SureOk"));
  Click(L"SureCancel");
  EXPECT_TRUE(Shows(L"introduceFrame") && !IsSSOCheckPending());

  // A late answer changes nothing, and no time-out comes.
  FireFaceLoginEvent(FaceLoginEvents::CheckAccountResult,
                     DataBag::Create().Set(kAccountCheckResult, AccountCheck::Refused));
  m_clock.Advance(40s);
  EXPECT_TRUE(Shows(L"introduceFrame") && !Find(L"Content"));
}

TEST_F(Enrolment, TakesTheTermsAsTheUserAnswersThem) {
  const auto dialog = CreateComObject<AgreementDialog>();
  m_platform.GetCore().RegisterService<IAgreementDialog>(dialog);
  ReachTheForm();
  for (const HRESULT answer : {S_OK, E_ABORT}) {
    dialog->answer = answer;
    // From the other state, so that each answer has something to change.
    SetChecked(Find<IWkCheckable>(L"Agree_Cbtn"), answer != S_OK);
    Click(L"linkAgree");
    EXPECT_EQ(IsChecked(Find<IWkCheckable>(L"Agree_Cbtn")), answer == S_OK);
    EXPECT_EQ(IsEnabled(L"SureOk"), answer == S_OK);
  }
  // The form still says what it is for when the user comes back from reading.
  m_clock.Advance(10min);
  EXPECT_TRUE(TipIs(L"FaceLogin_BindTip"));
}

// The terms and the question whether to delete a saved account, as the host asks them: on a card over the panel.
TEST_F(Enrolment, AsksTheHostsQuestionsOnACardThatTakesTheKeysOfAMessageBox) {
  host::FaceServices::RegisterWith(m_platform, m_window.Panel());
  const auto ask = [&](std::initializer_list<WPARAM> keys, const std::function<void()>& question) {
    for (const WPARAM key : keys) PostMessageW(m_window.Handle(), WM_KEYDOWN, key, 0);
    question();
    EXPECT_FALSE(Find(L"Question"));
  };
  ReachTheForm();
  // Yes has the keyboard, and each answer starts from the other state.
  for (const auto& [key, accepted] :
       {std::pair<WPARAM, bool>{'Y', true}, {'N', false}, {VK_RETURN, true}, {VK_ESCAPE, false}}) {
    ask({key}, [&] { Click(L"linkAgree"); });
    EXPECT_EQ(IsChecked(Find<IWkCheckable>(L"Agree_Cbtn")), accepted) << key;
  }

  // No has the keyboard here. The second question is whether its messages go too.
  SaveAccountRecord(10002, DataBag::Create());
  const auto item = Util::Wk::Create<IWkAccountItem>();
  item->SetText(L"10002");
  for (const auto keys : {std::initializer_list<WPARAM>{VK_RETURN}, {'Y', 'N'}}) {
    const DataBag event = DataBag::Create().Set(WkKey::kItem, item);
    ask(keys, [&] { RaiseFrameEvent(Find(L"Account_Cbx2"), WkEvent::kComboDeleteItem, event); });
    EXPECT_EQ(GetAccountInfo(L"10002") != nullptr, keys.size() == 1);
  }
}

TEST_F(Enrolment, SaysOnEnterWhichBoxIsNotTicked) {
  ReachTheForm();
  Type(L"Account_Cbx2", L"10001");
  Type(L"Pwd_Ctrl2", L"sesame");
  SendMessageW(m_window.Handle(), WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(TextOf(L"facelogin"), LoadPlatformString(L"FaceLogin_AcceptTerms"));
  EXPECT_FALSE(IsSSOCheckPending());

  SetChecked(Find<IWkCheckable>(L"Agree_Cbtn"), true);
  FocusControl(Find(L"Pwd_Ctrl2"));
  SendMessageW(m_window.Handle(), WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_TRUE(IsSSOCheckPending());
}

TEST_F(Enrolment, CompletesASavedAccountAndDeletesOneOnlyAsTheUserChose) {
  const auto dialog = CreateComObject<DeleteDialog>();
  m_platform.GetCore().RegisterService<IAccountDeleteDialog>(dialog);
  SaveAccountRecord(10002, DataBag::Create().Set(AccountRecord::kState, 30));

  ReachTheForm();
  Type(L"Account_Cbx2", L"10");
  EXPECT_EQ(ReadText(Find<IWkComboBox>(L"Account_Cbx2"), &IWkComboBox::GetText), L"10002");
  EXPECT_EQ(ReadValue(Find<IWkOptionCtrl>(L"OptionCtrl2"), &IWkOptionCtrl::GetStatus), 30);

  const auto item = Util::Wk::Create<IWkAccountItem>();
  item->SetText(L"10002");
  // With no service to ask, every account counts as signed in, and keeps its messages.
  for (const DeleteChoice choice : {DeleteChoice::None, DeleteChoice::AccountAndMessages, DeleteChoice::Account}) {
    dialog->choice = choice;
    const DataBag event = DataBag::Create().Set(WkKey::kItem, item);
    RaiseFrameEvent(Find(L"Account_Cbx2"), WkEvent::kComboDeleteItem, event);
    EXPECT_EQ(event.Get(WkKey::kCancel), choice != DeleteChoice::Account);
    EXPECT_EQ(GetAccountInfo(L"10002") != nullptr, choice != DeleteChoice::Account);
  }
}

TEST_F(Enrolment, StopsAtThreeAccounts) {
  Enter({L"10001", L"10002", L"10003"});
  Click(L"bindBtn");
  EXPECT_TRUE(Shows(L"Manager_Frame") && TipIs(L"FaceLogin_AddError"));
}
