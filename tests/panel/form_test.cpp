#include <fwbase/scan_virus.h>
#include <sharekit/file.h>
#include <sharekit/system.h>

#include "framework/message_binder.h"
#include "host/network/net_setting_service.h"
#include "login_window_test.h"
#include "services/accounts.h"
#include "support/report_recorder.h"

namespace {

using testing::HasSubstr;

class LoginForm : public LoginWindowTest {
 protected:
  static CZvStringW Account() { return Form().Get(LoginInfoData::kAccount); }

  static std::pair<int, int> Selection() {
    std::pair<int, int> range;
    Find<IWkComboBox>(L"Account_Cbx")->GetSel(&range.first, &range.second);
    return range;
  }

  void EnterAccountBox() {
    FocusControl(Find(L"Account_Cbx"));
    PumpMessages();
  }
};

TEST_F(LoginForm, ShowsWhatIsSavedOfAnAccount) {
  Save(10001, kSavedRecord, false, 30);
  Save(10002, "a bare digest...", false, 31);
  Save(10003);
  Open();
  EXPECT_EQ(Account(), L"10003");

  const struct {
    LPCWSTR account;
    bool remembered, dots;
    WORD status;
  } cases[] = {{L"10001", true, true, 30},
               {L"10002", true, false, 10},
               {L"10003", false, false, 10},
               {L"77777", false, false, 10}};
  for (const auto& [account, remembered, dots, status] : cases) {
    SCOPED_TRACE(testing::PrintToString(account));
    g_pMainFrame->LoadAccount(account);
    EXPECT_EQ(Form().Get(LoginInfoData::kRememberPwd), remembered);
    EXPECT_EQ(Form().Get(LoginInfoData::kPwdEditRemember), dots);
    EXPECT_EQ(ReadValue(Find<IWkPwdCtrl>(L"Pwd_Ctrl"), &IWkPwdCtrl::GetFilledFlag), dots);
    EXPECT_EQ(Form().Get(LoginInfoData::kStatus), status);
    EXPECT_EQ(ReadValue(g_pMainFrame, &ILoginMainFrame::GetCurrentUin), std::stoul(account));
  }
}

TEST_F(LoginForm, FollowsTheAccountThatTheKeysHighlightInTheListUntilEscape) {
  Save(10001, kSavedRecord, false, 30);
  Save(10003);
  Open();
  EnterAccountBox();
  Send(WM_KEYDOWN, VK_F4);
  Send(WM_KEYDOWN, VK_DOWN);
  EXPECT_TRUE(ReadValue(Find<IWkComboBox>(L"Account_Cbx"), &IWkComboBox::GetDropState)) << "the list closed";
  EXPECT_EQ(Account(), L"10001");
  EXPECT_TRUE(Form().Get(LoginInfoData::kPwdEditRemember));
  EXPECT_EQ(Form().Get(LoginInfoData::kStatus), 30);

  Send(WM_KEYDOWN, VK_ESCAPE);
  EXPECT_EQ(Account(), L"10003");
  EXPECT_FALSE(Form().Get(LoginInfoData::kPwdEditRemember));
  EXPECT_TRUE(ShowsForm()) << "Escape reached further than the list";
}

TEST_F(LoginForm, AnUntickedPasswordStaysForgottenWhenTheAccountComesBack) {
  Save(10001, kSavedRecord);
  Open();
  SetChecked(Find<IWkCheckable>(L"RememberPsw_Cbtn"), false);
  g_pMainFrame->LoadAccount(L"10002");
  g_pMainFrame->LoadAccount(L"10001");
  EXPECT_FALSE(Form().Get(LoginInfoData::kRememberPwd));

  PressLogin();
  EXPECT_TRUE(ShowsForm());
}

TEST_F(LoginForm, ADeleteMarkThatNamesNoItemAsksNothing) {
  Save(10001);
  Open();
  const auto reports = ReportRecorder::Subscribe();
  // Would answer the question, were it asked.
  PostMessageW(nullptr, LoginIpc_EndModal, 0, 0);
  RaiseFrameEvent(Find(L"Account_Cbx"), WkEvent::kComboDeleteItem);
  EXPECT_THAT(reports->heard, testing::IsEmpty());
  EXPECT_EQ(Account(), L"10001");
  PumpMessages();
}

TEST_F(LoginForm, CompletesUntilTheUserTakesTextAwayOrLeavesTheSavedAccounts) {
  Save(12345);
  Save(123456, kSavedRecord);
  Open();
  EnterAccountBox();

  Type(Window(), L"12");
  EXPECT_EQ(Account(), L"123456");
  EXPECT_EQ(Selection(), std::pair(2, 6));

  Send(WM_KEYDOWN, VK_BACK);
  EXPECT_EQ(Account(), L"12");
  EXPECT_FALSE(Form().Get(LoginInfoData::kPwdEditRemember));

  Type(Window(), L"\uFF13");  // A full-width 3.
  EXPECT_EQ(Account(), L"123456");
  EXPECT_TRUE(Form().Get(LoginInfoData::kPwdEditRemember));

  // The first of these is taken for the input method's echo.
  Type(Window(), L"39");
  EXPECT_EQ(Account(), L"1239");
  EXPECT_FALSE(Form().Get(LoginInfoData::kPwdEditRemember));
}

// The next start would open in the mode that was saved before, which the user who switched is to know, once.
TEST_F(LoginForm, SaysOnceThatASwitchOfModeCouldNotBeSaved) {
  Save(10001, kSavedRecord);  // With a remembered password, the switch asks nothing first.
  Open();
  const auto pressSwitch = [&] {
    m_clock.Advance(1s);
    Press(L"switch_Btn");
    PumpMessages();
  };
  pressSwitch();
  pressSwitch();
  EXPECT_FALSE(ShowsTip(Window()));

  const CZvStringW path = Util::Sys::GetProfileDir() + L"\\Config\\SigndeckConfig.dat";
  ASSERT_TRUE(FS::DeleteFileW(path) && FS::CreateDirectoryW(path));  // A folder in the file's place.
  pressSwitch();
  EXPECT_TRUE(ShowsTip(Window()));
  pressSwitch();
  EXPECT_FALSE(ShowsTip(Window())) << "the next switch takes the tip away and brings none";
}

TEST_F(LoginForm, RefusesWhatCannotSignIn) {
  Save(10001, kSavedRecord);
  Open();

  g_pMainFrame->LoadAccount((CZvStringW(116, L'a') + L"@example.org").c_str());
  PressLogin();
  EXPECT_EQ(Message(), LoadPlatformString(L"Signdeck_InvalidAccountPrompt"));
  EXPECT_EQ(Account(), L"");

  g_pMainFrame->LoadAccount(L"10001");
  m_host->signedIn = {10001};
  PressLogin();
  EXPECT_THAT(Message(), HasSubstr(L"10001 is already signed in"));

  m_host->signedIn.clear();
  m_host->instances = 10;
  PressLogin();
  EXPECT_EQ(Message(), LoadPlatformString(L"Signdeck_ExceedAppNum"));

  m_host->instances = 9;
  m_clock.Advance(899ms);
  Press(L"Login_Btn");
  EXPECT_TRUE(ShowsForm()) << "999 ms after the last press";
  m_clock.Advance(1ms);
  Press(L"Login_Btn");
  EXPECT_FALSE(ShowsForm());
}

TEST_F(LoginForm, SignsInAtStartOnlyWhenNothingSpeaksAgainstIt) {
  const struct {
    const char* what;
    std::function<void()> arrange;
    LPCWSTR shownAccount;
    bool signsIn, settingKept;
  } cases[] = {
      {"nothing", [] {}, nullptr, true, true},
      {"a bare word", [] { GetCmdLineArgs().push_back(L"noAutoLogin"); }, nullptr, true, true},
      {"the option", [] { GetCmdLineArgs().push_back(L"-NOAUTOLOGIN"); }, nullptr, false, true},
      {"a bare digest", [this] { Save(10001, "a bare digest...", true); }, nullptr, false, true},
      {"the account in use", [this] { m_host->signedIn = {10001}; }, nullptr, false, true},
      {"the host shows another", [] {}, L"10002", false, true},
      {"another signed in since", [this] { Save(10002); }, nullptr, false, false},
      {"several accounts", [] { WriteIfMultiLogin(true); }, nullptr, false, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    GetCmdLineArgs().resize(1);
    m_host->signedIn.clear();
    Save(10001, kSavedRecord, /*autoLogin=*/true);
    each.arrange();

    Open(each.shownAccount);
    EXPECT_EQ(ShowsForm(), !each.signsIn);
    EXPECT_EQ(IsControlShown(Find(L"Pwd_Ctrl")), !each.signsIn);
    EXPECT_EQ(GetAutoLoginAccount() != nullptr, each.settingKept);
    Close();
  }
}

TEST_F(LoginForm, NobodySignsInDuringASecurityScan) {
  Save(10001, kSavedRecord);
  Open();
  CScanVirus::Announce(ScanState::Scanning);
  PressLogin();
  EXPECT_TRUE(ShowsForm());

  CScanVirus::Announce(ScanState::Finished);
  PressLogin();
  EXPECT_FALSE(ShowsForm());
}

TEST_F(LoginForm, ThePasswordFieldTurnsWithTheCardToTheSettingsAndBack) {
  m_platform.GetCore().RegisterService<INetSettingService>(CreateComObject<host::NetSettingService>());
  Open();
  CComPtr<IWkPwdCtrl> password;
  g_pMainFrame->GetPasswordControl(&password);
  std::vector<std::string> seen;
  MessageBindings messages;
  messages.AttachSink(g_pMainFrame);
  messages.RegisterFull(password, WkMessage::VisibilityChanged, [&](tagBaseArg* message, BOOL*, LRESULT*) {
    // Hidden behind the settings, and shown again while they still lie over it.
    const bool turnedAway = !IsControlShown(GetMainPanel());
    seen.push_back(message->hidden ? "hidden" : "shown");
    if (!turnedAway) seen.back() += " while the form can be seen";
  });

  const auto turn = [this](LPCWSTR button) {
    m_clock.SetStepPerRead(50ms);
    Press(button);
    m_clock.SetStepPerRead(0ms);
    m_clock.Advance(2s);
  };
  turn(L"Setting_Btn");
  ASSERT_TRUE(Find(L"Btn_Cancel"));
  turn(L"Btn_Cancel");
  ASSERT_FALSE(Find(L"Btn_Cancel"));
  EXPECT_THAT(seen, testing::ElementsAre("hidden", "shown"));
}

}  // namespace
