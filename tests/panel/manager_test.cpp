#include <sharekit/file.h>

#include "login_window_test.h"
#include "modes/face/account_store.h"

namespace {

using Manager = LoginWindowTest;

TEST_F(Manager, AWindowOpensWhereTheLastOneWasLeftAndAKeptSinkOutlivesTheManager) {
  CComPtr<ISigndeckHostSink> sink;
  ASSERT_EQ(m_manager->GetHostSink(&sink), S_OK);
  CComPtr<IWkFrame> frame;
  BOOL found = FALSE;
  EXPECT_EQ(sink->GetMainFrameEx(&frame, &found), E_FAIL);

  Open();
  const HWND first = Window();
  m_manager->ShowSigndeckMulti();
  EXPECT_EQ(Window(), first);
  EXPECT_EQ(ReadValue(g_pMainFrame, &ILoginMainFrame::GetMode), LoginMode::Single);

  g_pMainFrame->SetPos(70, 90);
  Close();
  EXPECT_FALSE(IsWindow(first));
  Open();
  EXPECT_EQ(ReadValue(g_pMainFrame, &IWkWin::GetPos).x, 70);

  m_platform.GetCore().RegisterService<ISigndeckMgr>(nullptr);
  std::exchange(m_manager, CreateComObject<CSigndeckMgr>()).Reset();
  EXPECT_EQ(g_pMainFrame, nullptr);
  EXPECT_EQ(sink->ShowDefaultPanel(), S_OK);
  EXPECT_EQ(g_pMainFrame, nullptr);
}

// The host asks this when the user removes a face enrolment from its own settings; no window opens for it.
TEST_F(Manager, TheHostCanDropAFaceEnrolmentAndTheLastOneTurnsFaceLoginOff) {
  ASSERT_TRUE(AddFaceLoginAccount(L"10001", 10) && AddFaceLoginAccount(L"10002", 30));
  SetIfFaceLogin(true);
  const std::tuple<LPCWSTR, std::vector<CZvStringW>, bool> steps[] = {
      {L"10003", {L"10001", L"10002"}, true},
      {L"10001", {L"10002"}, true},
      {L"10002", {}, false},
  };
  for (const auto& [account, left, faceLogin] : steps) {
    EXPECT_EQ(m_manager->ShowFaceLogin(account), S_OK) << account;
    EXPECT_EQ(GetFaceLoginAccounts(), left) << account;
    EXPECT_EQ(GetIfFaceLogin(), faceLogin) << account;
  }
  EXPECT_EQ(g_pMainFrame, nullptr);

  m_platform.GetCore().RegisterService<ISigndeckMgr>(nullptr);
  std::exchange(m_manager, CreateComObject<CSigndeckMgr>()).Reset();
  EXPECT_EQ(Util::Wk::GetLiveObjectCount(), 0);
}

TEST_F(Manager, TheCommandLineCanForbidSeveralAccounts) {
  ASSERT_EQ(m_manager->SetIfMultiLogin(TRUE), S_OK);
  const std::pair<std::vector<CZvStringW>, BOOL> cases[] = {
      {{L"Yuvo.exe", L"-NOMULTILOGIN"}, FALSE},
      {{L"Yuvo.exe", L"/noMultiLogin"}, FALSE},
      {{L"Yuvo.exe", L"noMultiLogin"}, TRUE},
      {{L"Yuvo.exe", L"/noMultiLogins"}, TRUE},
      {{L"/noMultiLogin"}, TRUE},
  };
  for (const auto& [arguments, allowed] : cases) {
    GetCmdLineArgs() = arguments;
    EXPECT_EQ(ReadValue(m_manager, &ISigndeckMgr::IsMultiLoginAllowed), allowed) << testing::PrintToString(arguments);
  }
}

TEST_F(Manager, AWindowForSingleSignOnDoesNotHearTheOtherLoginProcesses) {
  const std::pair<LPCWSTR, bool> cases[] = {{L"/SSO", true}, {L"x/SSOLogin:1", false}};
  for (const auto& [argument, hears] : cases) {
    GetCmdLineArgs() = {L"Yuvo.exe", argument};
    Open();
    EXPECT_EQ(Send(LoginIpc_LoginResult, static_cast<WPARAM>(LoginResultNotice::End)), hears ? 1 : 0) << argument;
    EXPECT_EQ(TakeQuit(), hears) << argument;
    Close();
  }
}

TEST_F(Manager, ARunningClientThatIsNamedTakesThePlaceOfANewProcess) {
  const Peer client(IpcWnd_Host);
  CZvStringW commandLine;
  const WindowSubclass taker(client.Window(), [&](HWND, UINT message, WPARAM, LPARAM data) -> std::optional<LRESULT> {
    const auto* record = reinterpret_cast<const COPYDATASTRUCT*>(data);
    if (message != WM_COPYDATA || record->dwData != LoginIpc_CopyDataCmdLine) return std::nullopt;
    commandLine.assign(static_cast<LPCWSTR>(record->lpData), record->cbData / sizeof(wchar_t));
    return GetCurrentProcessId();
  });
  GetCmdLineArgs().push_back(Format(L"/ydwnd=%ld", HandleToLong(client.Window())));

  Open();
  EXPECT_TRUE(m_started.empty());
  EXPECT_EQ(commandLine, CProcessMgr::BuildCmdLine(FormatSpareArgument(g_strCurMappingName)));
  EXPECT_EQ(ReadValue(m_manager, &ISigndeckMgr::GetProcessFlag), GetCurrentProcessId());
}

TEST_F(Manager, ABrokenSkinIsReportedAndStartsNothing) {
  FS::SetPathAlias(L"platformxtml:", L"C:\\nowhere");
  // Windows' message box runs its own loop, which serves this timer.
  bool told = false;
  ScopedTimer user;
  ZvClock::Use(nullptr);
  user.SetInterval(50ms, [&] {
    const HWND box = FindWindowW(nullptr, LoadPlatformString(L"MsgBox_Title_FileBroken"));
    if (box) told = PostMessageW(box, WM_COMMAND, IDOK, 0);
  });

  EXPECT_EQ(m_manager->ShowSigndeck(0, nullptr), S_OK);
  EXPECT_TRUE(told);
  EXPECT_TRUE(TakeQuit());
  EXPECT_TRUE(m_started.empty());
  EXPECT_EQ(Util::Wk::GetLiveObjectCount(), 0);
}

}  // namespace
