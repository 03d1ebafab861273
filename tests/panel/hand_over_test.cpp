#include <sharekit/crypto.h>
#include <wk/pwd_client.h>

#include "host/login/saved_password.h"
#include "login_window_test.h"
#include "modes/qr/qr_panel.h"

namespace {

using namespace Util::MultiLogin;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class HandOver : public LoginWindowTest {
 protected:
  HandOver() { Save(10001, kSavedRecord); }

  // The newest spare comes up, and the user presses the button.
  void SignIn() {
    m_spare.emplace(IpcWnd_LoginProcess);
    PressLogin();
    ASSERT_THAT(m_spare->argument, HasSubstr(L"_SingleLogin"));
  }

  void Fail(LoginResult code, const DataBag& info = DataBag::Create()) {
    IPCHandler::SetShareInfo(kShareLoginFailure, info.Set(LoginFailInfo::kLoginRet, code));
    MarkLoginState(0, LoginState_Failed);
    Send(LoginIpc_LoginResult, static_cast<WPARAM>(LoginResultNotice::Failed));
  }

  void ConfirmQRCode(DWORD uin) {
    Press(L"FaceModeBtn");
    m_clock.Advance(1s);
    const auto panel = Find<IQRSigndeck>(L"QRSigndeck");
    ASSERT_TRUE(panel);
    panel->OnSSOQREvent(QRLoginEventId::Succeeded, DataBag::Create().Set(SSOQREventData::kUin, uin));
    m_clock.Advance(200ms);
  }

  std::optional<Peer> m_spare;
};

TEST_F(HandOver, WaitsForTheSpareGivesItTheLoginAndLeavesOnSuccess) {
  GetCmdLineArgs() = {L"C:\\Program Files\\Yuvo.exe", L"/x", L"/x", L"/MLogin:old"};
  Open();
  ASSERT_EQ(m_started.size(), 1u);
  EXPECT_EQ(m_started[0].commandLine, L"/MLogin:" + g_strCurMappingName + L"_0_0__PreProcess" + CZvStringW(49, L'0') +
                                          L" \"C:\\Program Files\\Yuvo.exe\" /x ");

  SetChecked(Find<IWkCheckable>(L"AutoLogin_Cbtn"), true);
  PressLogin();
  m_clock.Advance(2s);
  Send(LoginIpc_PwdEditEnter);
  const Peer spare(IpcWnd_LoginProcess);
  m_clock.Advance(2s);
  EXPECT_EQ(spare.heard, (std::vector<Peer::Message>{{LoginIpc_StartLogin, 0}}));
  EXPECT_EQ(spare.argument, L"/MLogin:" + g_strCurMappingName + L"_840_0_SingleLogin_AutoLogin_RemPass");
  EXPECT_FALSE(IPCHandler::GetShareInfo(kShareCommand));

  LoginRecord record;
  ASSERT_TRUE(ReadMultiLoginDataToFileMapping(g_strCurMappingName, 840, record));
  EXPECT_STREQ(record.account0, L"10001");
  EXPECT_FALSE(record.hasDigest0);

  MarkLoginState(0, LoginState_Succeeded);
  m_clock.Advance(100ms);
  EXPECT_TRUE(TakeQuit());
  EXPECT_EQ(g_pMainFrame, nullptr);
  EXPECT_EQ(GetGlobalValue(), nullptr);
  EXPECT_EQ(m_started.size(), 1u);
}

// Each attempt also shows that nothing of the one before is taken for its result.
TEST_F(HandOver, HoweverAnAttemptEndsTheFormIsBackWithExactlyOneNewSpare) {
  const struct {
    const char* what;
    std::function<void()> end;
    LPCWSTR message;
  } cases[] = {
      {"a failure", [this] { Fail(LoginResult::TimeOut); }, L"Signdeck_TimeOut"},
      {"a failure without a bag", [] { MarkLoginState(0, LoginState_Failed); }, nullptr},
      {"a cancelled dialog", [] { MarkLoginState(0, LoginState_Cancelled); }, nullptr},
      {"no IM core", [] { Send(LoginIpc_IMFail); }, L"Signdeck_IM_Fail"},
      {"a crash", [this] { SetEvent(m_started.back().ended); }, L"Signdeck_LoginProcessLost"},
      {"Cancel, and the spare's farewell",
       [this] {
         Press(L"Cancel_Btn");
         EXPECT_THAT(m_spare->heard, Contains(Peer::Message(LoginIpc_CancelLogin, 2)));
         Send(LoginIpc_CheckCancel);
       },
       nullptr},
      {"the farewell alone", [] { Send(LoginIpc_CheckCancel); }, nullptr},
  };

  Open();
  for (const auto& [what, end, message] : cases) {
    SCOPED_TRACE(what);
    const size_t before = m_started.size();
    SignIn();
    m_clock.Advance(300ms);
    EXPECT_FALSE(ShowsForm());

    end();
    m_clock.Advance(1500ms);
    EXPECT_TRUE(ShowsForm());
    EXPECT_TRUE(IsControlShown(Find(L"Assistant_Frame")));
    EXPECT_EQ(m_started.size(), before + 1);
    EXPECT_FALSE(CProcessMgr::IsSpareAlive());
    EXPECT_TRUE(message ? Message().starts_with(LoadPlatformString(message)) : Message().empty());
  }
}

TEST_F(HandOver, ATypedPasswordGoesWithItsSpareAndNeverEntersTheRecord) {
  Open(L"10002");
  COPPwdClient edit;
  edit.Create();
  m_clock.Advance(100ms);
  SendMessageW(IPCHandler::GetHwnd(IpcWnd_PwdClient), static_cast<UINT>(WkPwdRequest::SetFocus), 0, 0);
  Type(IPCHandler::GetHwnd(IpcWnd_PwdClient), L"sesame");
  const CZvBuffer digest = edit.GetPasswordBuffer();
  ASSERT_EQ(digest.GetSize(), kPasswordDigestSize);
  SignIn();

  LoginRecord record;
  ReadMultiLoginDataToFileMapping(g_strCurMappingName, 840, record);
  EXPECT_TRUE(record.hasDigest0);
  EXPECT_NE(CZvBuffer(BytesOf(record.digest0)), digest);

  Fail(LoginResult::TimeOut);
  m_spare.emplace(IpcWnd_LoginProcess);
  PressLogin();
  EXPECT_TRUE(ShowsForm());
  EXPECT_EQ(m_spare->argument, L"");
}

TEST_F(HandOver, CancelBeforeTheSpareIsReadyKeepsIt) {
  Open();
  PressLogin();
  Press(L"Cancel_Btn");
  const Peer spare(IpcWnd_LoginProcess);
  m_clock.Advance(500ms);
  EXPECT_TRUE(ShowsForm());
  EXPECT_THAT(spare.heard, Not(Contains(Peer::Message(LoginIpc_StartLogin, 0))));
  EXPECT_EQ(m_started.size(), 1u);
}

TEST_F(HandOver, CancelBeforeTheFirstOfSeveralAccountsHasBegunStartsNone) {
  Save(10002, kSavedRecord);
  WriteMultiLoginAccounts({{L"10001", true}, {L"10002", true}});
  m_manager->ShowSigndeckMulti();
  PressLogin();
  Press(L"Cancel_Btn");
  const Peer spare(IpcWnd_LoginProcess);
  m_clock.Advance(500ms);
  EXPECT_FALSE(IsControlShown(Find(L"Loginning_Frame")));
  EXPECT_EQ(spare.argument, L"");
  EXPECT_EQ(m_started.size(), 1u);
}

TEST_F(HandOver, CancelBetweenTwoAccountsSkipsTheNext) {
  Save(10002, kSavedRecord);
  WriteMultiLoginAccounts({{L"10001", true}, {L"10002", true}});
  m_manager->ShowSigndeckMulti();
  m_spare.emplace(IpcWnd_LoginProcess);
  PressLogin();
  MarkLoginState(0, LoginState_Succeeded);
  Press(L"Cancel_Btn");
  m_clock.Advance(1s);
  EXPECT_EQ(m_started.size(), 1u);
  EXPECT_TRUE(TakeQuit());
}

TEST_F(HandOver, AQRLoginDoesNotShowThePictureOfTheAttemptBefore) {
  const auto head = [] {
    CComPtr<IWkImage> image;
    Find(L"loginStateHead")->GetBkImage(&image);
    return image;
  };
  Open();
  SignIn();
  const auto before = head();
  Fail(LoginResult::WrongPassword);

  m_spare.emplace(IpcWnd_LoginProcess);
  ConfirmQRCode(10002);
  EXPECT_THAT(m_spare->argument, HasSubstr(L"_QRLogin"));
  EXPECT_NE(head(), before);
}

TEST_F(HandOver, AQRLoginThatCannotStartGivesTheFormBack) {
  Open();
  m_platform.GetCore().RegisterService<IImCoreService>(nullptr);
  ConfirmQRCode(10001);
  EXPECT_TRUE(ShowsForm());
  EXPECT_EQ(Message(), LoadPlatformString(L"Signdeck_IM_Fail"));

  m_platform.GetCore().RegisterService<IImCoreService>(m_host);
  SignIn();
  EXPECT_THAT(m_spare->argument, Not(HasSubstr(L"_QRLogin")));
}

TEST_F(HandOver, ADyingSpareIsReplacedAFewTimesAndOneThatCannotStartFailsTheLogin) {
  Open();
  for (size_t killed = 0; killed < m_started.size() && killed < 10; ++killed) {
    SetEvent(m_started[killed].ended);
    m_clock.Advance(1s);
  }
  EXPECT_EQ(m_started.size(), 4u);

  m_processesFail = true;
  PressLogin();
  m_clock.Advance(200ms);
  EXPECT_TRUE(ShowsForm());
  EXPECT_EQ(Message(), LoadPlatformString(L"Signdeck_LoginProcessLost"));

  m_processesFail = false;
  m_clock.Advance(1s);
  Press(L"Login_Btn");
  const Peer spare(IpcWnd_LoginProcess);
  m_clock.Advance(100ms);
  EXPECT_THAT(spare.argument, HasSubstr(L"_SingleLogin"));
}

TEST_F(HandOver, SeveralAccountsGoOneAfterTheOtherAndALostOneIsNotPassedOverInSilence) {
  Save(10002, kSavedRecord);
  Save(10003, kSavedRecord);
  WriteMultiLoginAccounts({{L"10001", true}, {L"10002", false}, {L"10003", true}});
  m_manager->ShowSigndeckMulti();
  const Peer spare(IpcWnd_LoginProcess);
  PressLogin();
  m_clock.Advance(1s);
  EXPECT_EQ(spare.argument, L"/MLogin:" + g_strCurMappingName + L"_840_0_RemPass");
  EXPECT_EQ(m_started.size(), 1u);

  MarkLoginState(0, LoginState_Failed);
  m_clock.Advance(1s);
  ASSERT_EQ(m_started.size(), 2u);
  EXPECT_EQ(m_started[1].commandLine, L"/MLogin:" + g_strCurMappingName + L"_840_2_RemPass");

  SetEvent(m_started[1].ended);
  m_clock.Advance(200ms);
  EXPECT_FALSE(TakeQuit());
  EXPECT_EQ(Message(), L"Signing in 10003 stopped unexpectedly. Try again.");
}

class SeveralAccounts : public HandOver {
 protected:
  SeveralAccounts() {
    for (const DWORD uin : {10001, 10002, 10003}) Save(uin, kSavedRecord);
    WriteMultiLoginAccounts({{L"10001", true}, {L"10002", true}, {L"10003", true}});
    m_manager->ShowSigndeckMulti();
    m_spare.emplace(IpcWnd_LoginProcess);
  }

  // The check boxes of the three tiles, as the user sees them.
  static std::vector<bool> Ticked() {
    std::vector<bool> ticked;
    for (const LPCWSTR box : {L"EnableAccount1_Cbtn", L"EnableAccount2_Cbtn", L"EnableAccount3_Cbtn"})
      ticked.push_back(IsChecked(Find<IWkCheckable>(box)));
    return ticked;
  }

  // What the login process of the account does, as its client takes the seat.
  void SignedIn(DWORD index) {
    m_host->signedIn.insert(10001 + index);
    MarkLoginState(index, LoginState_Succeeded);
    m_clock.Advance(500ms);
  }
};

TEST_F(SeveralAccounts, OnesSignedInAlreadyAreNamedInOneMessageAndNoneIsStarted) {
  m_host->signedIn = {10001, 10003};
  SetChecked(Find<IWkCheckable>(L"EnableAccount2_Cbtn"), false);
  PressLogin();
  m_clock.Advance(1s);
  EXPECT_EQ(Message(), L"10001, 10003 are already signed in on this computer.");
  EXPECT_FALSE(IsControlShown(Find(L"Loginning_Frame")));
  EXPECT_EQ(m_spare->argument, L"");
  EXPECT_EQ(m_started.size(), 1u);
  EXPECT_EQ(Ticked(), std::vector({false, false, false}));
}

// The panel stays for what no other window says, and the list shows who is signed in by then.
TEST_F(SeveralAccounts, TheOthersSignInAndASecondPressStartsOnlyThoseThatAreNot) {
  m_host->signedIn = {10001};
  PressLogin();
  m_clock.Advance(1s);
  EXPECT_EQ(m_spare->argument, L"");
  ASSERT_EQ(m_started.size(), 2u);
  EXPECT_THAT(m_started[1].commandLine, HasSubstr(L"_1_RemPass"));

  SignedIn(1);
  ASSERT_EQ(m_started.size(), 3u);
  SetEvent(m_started[2].ended);
  m_clock.Advance(1s);
  EXPECT_FALSE(TakeQuit());
  EXPECT_EQ(Message(),
            L"10001 is already signed in on this computer. Signing in 10003 stopped unexpectedly. Try again.");
  EXPECT_EQ(Ticked(), std::vector({false, false, true}));

  PressLogin();
  m_clock.Advance(1s);
  ASSERT_EQ(m_started.size(), 4u) << "the spare has had no login yet";
  EXPECT_THAT(m_started[3].commandLine, HasSubstr(L"_2_RemPass"));
  SignedIn(2);
  EXPECT_TRUE(TakeQuit());
}

TEST_F(SeveralAccounts, OneThatAnotherClientSignsInMeanwhileIsNotStartedEither) {
  PressLogin();
  m_clock.Advance(1s);
  EXPECT_THAT(m_spare->argument, HasSubstr(L"_0_RemPass"));
  m_host->signedIn = {10002};
  SignedIn(0);
  ASSERT_EQ(m_started.size(), 2u);
  SignedIn(2);
  EXPECT_FALSE(TakeQuit());
  EXPECT_EQ(Message(), L"10002 is already signed in on this computer.");
  EXPECT_EQ(Ticked(), std::vector({false, false, false}));
}

TEST_F(HandOver, EachFailureIsToldInItsOwnWay) {
  const auto info = [](int detail = 0) {
    return DataBag::Create().Set(LoginFailInfo::kFailPrompt, L"No.").Set(LoginFailInfo::kFailDetailErrorCode, detail);
  };
  const struct {
    LoginResult code;
    DataBag info;
    CZvStringW text;
    bool withErrorCode, passwordKept;
  } cases[] = {
      {LoginResult::TimeOut, info(3), L"No.", true, true},
      {LoginResult::WrongPassword, info(3), L"No.", false, false},
      {LoginResult::PasswordExpired, info(4), L"No.", true, false},
      {LoginResult::NewEncryption, info(), LoadPlatformString(L"Signdeck_NewEncypt"), true, true},
      {LoginResult::AlreadyLoggedIn, info(), L"10001 is already signed in", false, true},
      {LoginResult::LoginAgain, info(), LoadPlatformString(L"ReLoginWnd_Prompt"), false, false},
      {LoginResult::PwdGuard, info(), L"No.", true, true},
      {LoginResult{99}, info(32).Set(LoginFailInfo::kServerSubResult, 0x112), L"No.", true, true},
      // As the panel's own check says it.
      {LoginResult::Refused, info().Set(LoginFailInfo::kRefusedHere, true), L"No.", false, true},
  };

  Open();
  for (const auto& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.code));
    g_pMainFrame->LoadAccount(L"10001");
    SignIn();
    Fail(each.code, each.info);
    EXPECT_THAT(Message(), HasSubstr(each.text));
    EXPECT_EQ(::Contains(Message(), L"(Error"), each.withErrorCode);
    EXPECT_EQ(Form().Get(LoginInfoData::kPwdEditRemember), each.passwordKept);
  }
}

// With a real spare, as it is really ended. The server does not answer for 10009.
TEST_F(HandOver, ALoginPastCancellingIsEndedByTwoPressesAfterTwelveSeconds) {
  Save(10009);
  host::RememberPassword(m_platform.GetAccounts(), 10009, Util::Crypto::Md5(AsBytes("sesame")));
  CProcessMgr::Get().SetStarter({});
  Open();
  ASSERT_TRUE(PumpUntil(CProcessMgr::IsSpareAlive));
  const ClientProcess spare{0, OpenIpcSlotProcess(IpcWnd_LoginProcess)};
  PressLogin();
  MarkLoginState(0, LoginState_NoCancel);

  for (const LPCWSTR button : {L"Cancel_Btn", L"Cancel_Btn", L"close_Btn"}) Press(button);
  m_clock.Advance(12s);
  Press(L"Cancel_Btn");
  ASSERT_FALSE(ShowsForm());
  ASSERT_TRUE(spare.IsRunning());

  Press(L"Cancel_Btn");
  EXPECT_TRUE(ShowsForm());
  EXPECT_TRUE(PumpUntil([&] { return !spare.IsRunning() && CProcessMgr::IsSpareAlive(); }));
}

}  // namespace
