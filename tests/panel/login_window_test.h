// The real manager and main frame, with the real saved accounts and configuration. What the test plays is the rest of
// the host, and the other processes.
#pragma once

#include <gmock/gmock.h>
#include <signdeck/host_services.h>

#include <deque>
#include <set>

#include "framework/controls.h"
#include "framework/main_window.h"
#include "framework/window_subclass.h"
#include "host/core/platform.h"
#include "panel/manager/manager.h"
#include "panel/processes/process_mgr.h"
#include "services/command_line.h"
#include "services/resources.h"
#include "support/test_clock.h"

class FakeHost : public CComObjectRoot<>,
                 public IPanelHostService,
                 public IImCoreService,
                 public IAppService,
                 public IZvInstanceService {
 public:
  using Interfaces = InterfaceMap<IPanelHostService, IImCoreService, IAppService, IZvInstanceService>;

  STDMETHODIMP SetLoginFrame(IWkFrame* frame) override {
    m_events.BindFull(frame, LoginFrameEvent::kLoginRequest,
                      [this](UINT, IWkElement*, const DataBag& data) { request = data; });
    return S_OK;
  }
  STDMETHODIMP SetMultiLoginActive(BOOL) override { return S_OK; }
  STDMETHODIMP NotifyLoginCancelled() override { return ReturnValue(&cancelled, true); }
  STDMETHODIMP QueryState(DWORD* state) override { return ReturnValue(state, 0); }
  STDMETHODIMP EndApplication() override { return ReturnValue(&ended, true); }
  STDMETHODIMP IsAccountLoggedIn(LPCWSTR, DWORD uin, BOOL* loggedIn, DWORD* running) override {
    *loggedIn = signedIn.contains(uin);
    return ReturnValue(running, instances);
  }

  DataBag request;
  bool cancelled = false;
  bool ended = false;
  std::set<DWORD> signedIn;
  DWORD instances = 0;

 private:
  EventBindings m_events;
};

inline BOOL CALLBACK FindShownTip(HWND window, LPARAM data) {
  auto& [owner, found] = *reinterpret_cast<std::pair<HWND, bool>*>(data);
  found = found || (GetWindow(window, GW_OWNER) == owner && IsWindowVisible(window));
  return TRUE;
}

// A tip is a window of its own, which the window that it points into owns.
inline bool ShowsTip(HWND owner) {
  std::pair<HWND, bool> search{owner, false};
  EnumThreadWindows(GetCurrentThreadId(), &FindShownTip, reinterpret_cast<LPARAM>(&search));
  return search.second;
}

// The window of another process in one of the slots. It answers 1 to everything numbered.
class Peer {
 public:
  using Message = std::pair<UINT, WPARAM>;

  explicit Peer(DWORD slot) { IPCHandler::SetHwnd(slot, m_window.Get()); }
  HWND Window() const { return m_window.Get(); }

  std::vector<Message> heard;
  CZvStringW argument;  // Of the login that it was handed.

 private:
  std::optional<LRESULT> Hear(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message < WM_USER) return std::nullopt;
    heard.emplace_back(message, wParam);
    if (message == LoginIpc_StartLogin) argument = IPCHandler::GetShareInfo(kShareCommand).Get(LoginCommand::kArgument);
    return 1;
  }

  UniqueWindow m_window{CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)};
  WindowSubclass m_subclass{m_window.Get(), std::bind_front(&Peer::Hear, this)};
};

class LoginWindowTest : public testing::Test {
 protected:
  // A process that the panel believes it has started; an event stands in for its handle.
  struct Started {
    CZvStringW commandLine;
    HANDLE ended;
  };

  static constexpr std::string_view kSavedRecord = "seventeen letters";

  LoginWindowTest() {
    GetCmdLineArgs() = {L"Yuvo.exe"};
    host::Core& core = m_platform.GetCore();
    core.RegisterService<IPanelHostService>(m_host);
    core.RegisterService<IImCoreService>(m_host);
    core.RegisterService<IAppService>(m_host);
    core.RegisterService<IZvInstanceService>(m_host);
    core.RegisterService<ISigndeckMgr>(m_manager);

    CProcessMgr::Get().SetStarter([this](const CZvStringW&, const CZvStringW& commandLine) -> ClientProcess {
      if (m_processesFail) return {};
      m_started.push_back({commandLine, CreateEventW(nullptr, TRUE, FALSE, nullptr)});
      return {m_started.size(), UniqueHandle(m_started.back().ended)};
    });
  }

  ~LoginWindowTest() override {
    Close();
    CProcessMgr::Get().SetStarter({});
  }

  void Open(LPCWSTR account = nullptr) {
    m_manager->ShowSigndeck(0, account);
    m_clock.Advance(200ms);
  }

  void Close() {
    CComPtr<ISigndeckHostSink> sink;
    m_manager->GetHostSink(&sink);
    sink->RequestClose();
    PumpMessages();
  }

  // The account becomes the one that signed in last.
  void Save(DWORD uin, std::string_view password = {}, bool autoLogin = false, WORD status = kStatusOnline) {
    m_platform.GetAccounts().SaveAccountRecord(uin, DataBag::Create()
                                                        .Set(AccountRecord::kUin, uin)
                                                        .Set(AccountRecord::kAccountValue, std::to_wstring(uin))
                                                        .Set(AccountRecord::kAccountType, AccountType::Number)
                                                        .Set(AccountRecord::kAutoLogin, autoLogin)
                                                        .Set(AccountRecord::kState, status)
                                                        .Set(AccountRecord::kSuccessLandsLastTime, true));
    const DataBag saved = DataBag::Create().Set(SavedLoginData::kSavedPassword, CZvBuffer(AsBytes(password)));
    m_platform.GetAccounts().SetSavedLoginData(uin, password.empty() ? DataBag() : saved);
  }

  template <class Interface = IWkFrame>
  static CComPtr<Interface> Find(LPCWSTR name) {
    return FindChildControl<Interface>(g_pMainFrame, name);
  }

  static HWND Window() { return GetWindowHandle(g_pMainFrame); }
  static LRESULT Send(UINT message, WPARAM wParam = 0) { return SendMessageW(Window(), message, wParam, 0); }
  static void Press(LPCWSTR button) { RaiseFrameEvent(Find(button), WkEvent::kClick); }

  static void Type(HWND window, std::wstring_view text) {
    for (const wchar_t character : text) SendMessageW(window, WM_CHAR, character, 0);
  }

  // The pause is longer than the one that the button insists on.
  void PressLogin() {
    m_clock.Advance(1s);
    Press(L"Login_Btn");
    m_clock.Advance(100ms);
  }

  static DataBag Form() {
    DataBag info;
    g_pMainFrame->GetLoginInfo(&info);
    return info;
  }

  static bool ShowsForm() { return IsControlShown(Find(L"singlepanel")) && !IsControlShown(Find(L"Loginning_Frame")); }

  // Empty when no message lies over the panel.
  static CZvStringW Message() {
    return ReadText(FindChildControl<IWkTextLabel>(Find(L"SimpleExceptionFrame"), L"Content"), &IWkTextLabel::GetText);
  }

  static bool TakeQuit() {
    MSG message;
    PumpMessages();
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }

  TestClock m_clock;
  host::Platform m_platform;
  CComPtr<CComObject<FakeHost>> m_host = CreateComObject<FakeHost>();
  CComPtr<ISigndeckMgr> m_manager = CreateComObject<CSigndeckMgr>();
  std::deque<Started> m_started;
  bool m_processesFail = false;
};
