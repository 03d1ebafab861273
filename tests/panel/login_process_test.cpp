#include <basekit/contact.h>
#include <sharekit/crypto.h>
#include <sharekit/timer.h>
#include <wk/pwd_client.h>

#include "login_window_test.h"
#include "panel/processes/login_questions.h"
#include "services/accounts.h"
#include "support/log_file.h"

namespace {

using namespace Util::MultiLogin;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr wchar_t kMapping[] = L"TestMapping";
const Peer::Message kFailureNotice{LoginIpc_LoginResult, static_cast<WPARAM>(LoginResultNotice::Failed)};

// This process signs in, and the test plays its panel.
class LoginProcess : public LoginWindowTest {
 protected:
  LoginProcess() {
    SetCurMappingName(kMapping);
    m_panel.emplace(IpcWnd_Host);
  }

  static int WriteRecord(const std::vector<LoginAccount>& accounts) {
    return WriteMultiLoginDataToFileMapping(kMapping, *MakeLoginRecord(accounts));
  }

  void StartSpare() {
    GetCmdLineArgs() = {FormatSpareArgument(kMapping)};
    ASSERT_EQ(m_manager->LoginWithMultiLoginDataAndHideUI(kMapping, 0, 0), S_OK);
  }

  void HandOver(std::string_view password, LoginKind kind = {.single = true}) {
    const int length = WriteRecord({{L"10001", CZvBuffer(AsBytes(password)), nullptr, 30}});
    IPCHandler::SetShareInfo(kShareCommand,
                             DataBag::Create()
                                 .Set(LoginCommand::kArgument, FormatLoginArgument({kMapping, length}, kind))
                                 .Set(LoginCommand::kMappingLength, length));
    Send(LoginIpc_StartLogin);
    PumpMessages();
  }

  void StartSecondOfSeveral() {
    const int length = WriteRecord({{L"10001", m_digest, nullptr, 10}, {L"10002", m_digest, nullptr, 40}});
    GetCmdLineArgs() = {FormatLoginArgument({kMapping, length, 1}, {.rememberPassword = true})};
    ASSERT_EQ(m_manager->LoginWithMultiLoginDataAndHideUI(kMapping, length, 1), S_OK);
    PumpMessages();
  }

  void ExpectPanelOfItsOwn() {
    EXPECT_TRUE(ShowsForm());
    EXPECT_NE(g_strCurMappingName, kMapping);
    EXPECT_EQ(ReadValue(g_pMainFrame, &ILoginMainFrame::GetChildIndex), 0u);
    ASSERT_EQ(m_started.size(), 1u);
    EXPECT_THAT(m_started[0].commandLine, HasSubstr(g_strCurMappingName + L"_0_0__PreProcess"));

    m_panel.reset();
    m_clock.Advance(1s);
    EXPECT_FALSE(TakeQuit());
  }

  // What the panel would still hold after this process has left it.
  static SharedMemory HoldStates() { return SharedMemory::Open(CZvStringW(kMapping) + L".LoginStates", 3); }

  const CZvBuffer m_digest{AsBytes("0123456789abcdef")};
  std::optional<Peer> m_panel;
};

TEST_F(LoginProcess, TheSpareSignsInWithWhatWasTypedIntoItAndSavesTheAccount) {
  StartSpare();
  const HWND edit = IPCHandler::GetHwnd(IpcWnd_PwdClient);
  const auto ask = [edit](WkPwdRequest request, WPARAM value = 0) {
    return SendMessageW(edit, static_cast<UINT>(request), value, 0);
  };
  ask(WkPwdRequest::SetHidden, FALSE);
  ask(WkPwdRequest::SetFocus);
  ask(WkPwdRequest::SetMask, 10);
  EXPECT_EQ(ask(WkPwdRequest::HasPassword), 0);
  EXPECT_EQ(m_panel->heard, (std::vector<Peer::Message>{{LoginIpc_PwdClientReady, reinterpret_cast<WPARAM>(edit)}}));

  Type(edit, L"sesame");
  SendMessageW(edit, WM_SYSCOMMAND, SC_CLOSE, 0);
  SendMessageW(edit, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(ask(WkPwdRequest::HasPassword), 1);
  EXPECT_THAT(m_panel->heard, Contains(Peer::Message(LoginIpc_PwdEditChanged, 0)).Times(6));
  EXPECT_EQ(m_panel->heard.back().first, LoginIpc_PwdEditEnter);

  HandOver("*", {.single = true, .autoLogin = true, .rememberPassword = true});
  const DataBag request = std::exchange(m_host->request, {});
  EXPECT_EQ(request.Get(LoginRequestData::kAccount), L"10001");
  EXPECT_EQ(request.Get(LoginRequestData::kPwdType), PasswordType::Digest);
  EXPECT_EQ(request.Get(LoginRequestData::kPwd), CZvBuffer(Util::Crypto::Md5(AsBytes("sesame"))));
  EXPECT_EQ(request.Get(LoginRequestData::kPwdHashOne), request.Get(LoginRequestData::kPwd));
  EXPECT_EQ(request.Get(LoginRequestData::kStatus), 30);
  EXPECT_TRUE(request.Get(LoginRequestData::kRememberPwd));
  EXPECT_EQ(IPCHandler::GetHwnd(IpcWnd_PwdClient), nullptr);

  Send(LoginIpc_StartLogin);
  PumpMessages();
  EXPECT_FALSE(m_host->request) << "a spare takes one login only";

  Util::Contact::SetSelf({.uin = 10001, .publicName = L"Ada"});
  g_pMainFrame->OnLoginResult(LoginResult::Success, nullptr);
  const DataBag record = GetAutoLoginAccount();
  EXPECT_EQ(record.Get(AccountRecord::kNickName), L"Ada");
  EXPECT_EQ(record.Get(AccountRecord::kState), 30);

  m_panel.reset();
  Send(LoginIpc_CancelLogin, static_cast<WPARAM>(CancelKind::Cancel));
  m_clock.Advance(1s);
  EXPECT_FALSE(TakeQuit()) << "a client that has signed in is on its own";
}

TEST_F(LoginProcess, ASavedPasswordIsReadHereAndAFailureIsPublished) {
  Save(10001, kSavedRecord);
  StartSpare();
  HandOver(kSavedRecord);
  EXPECT_EQ(m_host->request.Get(LoginRequestData::kPwdType), PasswordType::SavedRecord);
  EXPECT_EQ(m_host->request.Get(LoginRequestData::kPwd), CZvBuffer(AsBytes(kSavedRecord)));
  EXPECT_FALSE(m_host->request.Find(LoginRequestData::kPwdHashOne));

  const struct {
    LoginResult code;
    DataBag info;
    bool published;
  } cases[] = {{LoginResult::WrongPassword, DataBag::Create(), true},
               {LoginResult::WrongPassword, nullptr, false},
               {LoginResult::Silent, DataBag::Create(), false},
               {LoginResult::LoginAgain, nullptr, true}};
  for (const auto& [code, info, published] : cases) {
    SCOPED_TRACE(static_cast<int>(code));
    m_panel->heard.clear();
    IPCHandler::SetShareInfo(kShareLoginFailure, nullptr);
    SetFLoginState(0, LoginState_Running);

    g_pMainFrame->OnLoginResult(code, info);
    EXPECT_EQ(IPCHandler::GetShareInfo(kShareLoginFailure).Find(LoginFailInfo::kLoginRet),
              published ? std::optional(code) : std::nullopt);
    EXPECT_THAT(m_panel->heard, Contains(kFailureNotice).Times(published));
    EXPECT_EQ(GetFLoginState(0), LoginState_Failed);
    EXPECT_TRUE(TakeQuit());
  }
}

TEST_F(LoginProcess, AReplacedSpareLeavesWithoutTouchingTheNextAttempt) {
  StartSpare();
  HandOver("*");
  const Peer nextSpare(IpcWnd_LoginProcess);
  m_clock.Advance(200ms);
  EXPECT_TRUE(TakeQuit());

  g_pMainFrame->OnLoginResult(LoginResult::TimeOut, DataBag::Create());
  EXPECT_EQ(GetFLoginState(0), LoginState_Running);
  EXPECT_THAT(m_panel->heard, Not(Contains(kFailureNotice)));
  EXPECT_THAT(m_panel->heard, Not(Contains(Peer::Message(LoginIpc_CheckCancel, 0))));
}

TEST_F(LoginProcess, TellsThePanelWhenItHasNoImCore) {
  m_platform.GetCore().RegisterService<IImCoreService>(nullptr);
  StartSpare();
  HandOver("*");
  EXPECT_THAT(m_panel->heard, Contains(Peer::Message(LoginIpc_IMFail, 0)));
  EXPECT_FALSE(m_host->request);
  EXPECT_TRUE(m_host->ended);
}

TEST_F(LoginProcess, OneOfSeveralWipesItsDigestAndAfterAFailureIsAPanel) {
  const SharedMemory states = HoldStates();
  ASSERT_TRUE(states);
  StartSecondOfSeveral();
  EXPECT_EQ(m_host->request.Get(LoginRequestData::kAccount), L"10002");
  EXPECT_EQ(m_host->request.Get(LoginRequestData::kPwd), m_digest);

  LoginRecord record;
  ReadMultiLoginDataToFileMapping(kMapping, sizeof record, record);
  EXPECT_EQ(CZvBuffer(BytesOf(record.digest0)), m_digest);
  EXPECT_THAT(record.digest1, testing::Each(0));

  g_pMainFrame->OnLoginResult(LoginResult::WrongPassword, DataBag::Create().Set(LoginFailInfo::kFailPrompt, L"No."));
  EXPECT_EQ(states.As<BYTE>()[1], LoginState_Failed);
  EXPECT_THAT(Message(), HasSubstr(L"No."));
  EXPECT_EQ(Form().Get(LoginInfoData::kAccount), L"10002");
  ExpectPanelOfItsOwn();
}

// The login may have its answer before the user gives one, and then withdraws the question with that answer.
TEST_F(LoginProcess, AWithdrawnCodeQuestionClosesTheFrameAndAnswersWithWhatCameWithIt) {
  StartSecondOfSeveral();
  ZvClock::Use(nullptr);
  const std::pair<LPCWSTR, bool> outcomes[] = {{L"K7Q2", false}, {L"", false}, {L"", true}};
  for (const auto& [input, cancelled] : outcomes) {
    const DataBag question =
        DataBag::Create().Set(VerifyCodeData::kPicture, CZvBuffer(AsBytes("picture"))).Set(VerifyCodeData::kEnd, 0);
    bool asked = false;
    ScopedTimer login;
    login.SetTimeout(0ms, [&] {
      asked = Find(L"ModalFrame") != nullptr;
      OnLoginQuestion(LoginProcessEvent::PwdGuard::OnServerVerifyCode, DataBag::Create()
                                                                           .Set(VerifyCodeData::kEnd, 1)
                                                                           .Set(VerifyCodeData::kInput, input)
                                                                           .Set(VerifyCodeData::kCancel, cancelled));
    });
    OnLoginQuestion(LoginProcessEvent::PwdGuard::OnServerVerifyCode, question);
    EXPECT_TRUE(asked) << input;
    EXPECT_FALSE(Find(L"ModalFrame")) << input;
    EXPECT_EQ(question.Get(VerifyCodeData::kInput), input);
    EXPECT_EQ(question.Get(VerifyCodeData::kCancel), cancelled) << input;
  }
}

// Its panel checked too, but another client has signed in since: the panel shows the refusal, and nothing stays.
TEST_F(LoginProcess, ARefusedSpareTellsItsPanelWhyAndEnds) {
  const SharedMemory states = HoldStates();
  m_host->signedIn = {10001};
  StartSpare();
  HandOver("*");
  EXPECT_FALSE(m_host->request);
  EXPECT_EQ(states.As<BYTE>()[0], LoginState_Failed);
  const DataBag failure = IPCHandler::GetShareInfo(kShareLoginFailure);
  EXPECT_EQ(failure.Find(LoginFailInfo::kLoginRet), LoginResult::AlreadyLoggedIn);
  EXPECT_THAT(failure.Get(LoginFailInfo::kFailPrompt), HasSubstr(L"10001 is already signed in"));
  EXPECT_TRUE(failure.Get(LoginFailInfo::kRefusedHere));
  EXPECT_THAT(m_panel->heard, Contains(kFailureNotice));
  EXPECT_FALSE(IsWindowVisible(Window()));
  EXPECT_TRUE(TakeQuit());
}

// The panel of several accounts leaves once all of them are through.
TEST_F(LoginProcess, ARefusedOneOfSeveralSaysWhyInAPanelOfItsOwn) {
  const SharedMemory states = HoldStates();
  m_host->instances = 10;
  StartSecondOfSeveral();
  EXPECT_FALSE(m_host->request);
  EXPECT_EQ(states.As<BYTE>()[1], LoginState_Failed);
  EXPECT_THAT(m_panel->heard, Not(Contains(kFailureNotice)));
  EXPECT_TRUE(IsWindowVisible(Window()));
  EXPECT_EQ(Message(), LoadPlatformString(L"Signdeck_ExceedAppNum"));
  ExpectPanelOfItsOwn();
}

// The edit lay over the panel that handed the login on. Left in a spare that becomes a panel itself, it fought that
// panel's own field for the keyboard, and the window stopped answering.
TEST_F(LoginProcess, ASpareLetsItsEditGoWithTheLoginThatItIsHanded) {
  m_host->signedIn = {10001};
  StartSpare();
  const HWND edit = IPCHandler::GetHwnd(IpcWnd_PwdClient);
  ASSERT_TRUE(IsWindow(edit));
  HandOver("*", {.rememberPassword = true});
  EXPECT_FALSE(IsWindow(edit));
  EXPECT_TRUE(ShowsForm());
}

TEST_F(LoginProcess, WithoutItsRecordItEnds) {
  EXPECT_EQ(m_manager->LoginWithMultiLoginDataAndHideUI(kMapping, sizeof(LoginRecord), 1), E_FAIL);
  EXPECT_TRUE(std::exchange(m_host->ended, false));
  EXPECT_EQ(m_manager->LoginWithMultiLoginDataAndHideUI(kMapping, WriteRecord({}), 3), E_FAIL);
  EXPECT_TRUE(m_host->ended);
}

TEST_F(LoginProcess, TheHostMayNameAnAccountThatNeedsNoPassword) {
  Save(10002, kSavedRecord, /*autoLogin=*/true);
  m_host->instances = 9;
  EXPECT_EQ(m_manager->InitSigndeck(L"10001"), S_OK);
  PumpMessages();
  EXPECT_EQ(m_host->request.Get(LoginRequestData::kAccount), L"10001");
  EXPECT_EQ(m_host->request.Find(LoginRequestData::kPwdType), PasswordType::None);
  EXPECT_TRUE(m_started.empty());
  Close();

  m_host->instances = 10;
  EXPECT_EQ(m_manager->InitSigndeck(L"10001"), S_OK);
  EXPECT_EQ(Message(), LoadPlatformString(L"Signdeck_ExceedAppNum"));
  ExpectPanelOfItsOwn();
}

TEST_F(LoginProcess, TheEditIsAnnouncedOnceAndGivesUpOnlyItsOwnSlot) {
  COPPwdClient client;
  client.Create();
  const HWND edit = IPCHandler::GetHwnd(IpcWnd_PwdClient);
  ASSERT_TRUE(edit);
  client.Create();
  EXPECT_EQ(IPCHandler::GetHwnd(IpcWnd_PwdClient), edit);
  EXPECT_EQ(m_panel->heard, (std::vector<Peer::Message>{{LoginIpc_PwdClientReady, reinterpret_cast<WPARAM>(edit)}}));

  const Peer newer(IpcWnd_PwdClient);
  client.ReleaseIpcSlot();
  EXPECT_EQ(IPCHandler::GetHwnd(IpcWnd_PwdClient), newer.Window());
  IPCHandler::SetHwnd(IpcWnd_PwdClient, edit);
  client.ReleaseIpcSlot();
  EXPECT_EQ(IPCHandler::GetHwnd(IpcWnd_PwdClient), nullptr);
}

TEST_F(LoginProcess, TheEditAsksForAMissingPasswordInATipThatTypingCloses) {
  StartSpare();
  const HWND edit = IPCHandler::GetHwnd(IpcWnd_PwdClient);
  SendMessageW(edit, static_cast<UINT>(WkPwdRequest::SetHidden), FALSE, 0);
  SendMessageW(edit, static_cast<UINT>(WkPwdRequest::Prompt), 0, 0);
  PumpMessages();
  EXPECT_TRUE(ShowsTip(edit));
  EXPECT_THAT(ReadLog(), HasSubstr("COPPwdClient::PromptPwdEmpty"));

  Type(edit, L"a");
  PumpMessages();
  EXPECT_FALSE(ShowsTip(edit));
}

}  // namespace
