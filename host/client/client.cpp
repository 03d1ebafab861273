#include "host/client/client.h"

#include <fwbase/product.h>
#include <fwutil/app_framework.h>
#include <fwutil/message_box.h>
#include <sharekit/file.h>
#include <sharekit/handle.h>
#include <sharekit/log.h>
#include <sharekit/message_queue.h>
#include <sharekit/string_bundle.h>
#include <sharekit/system.h>
#include <signdeck/class_ids.h>
#include <signdeck/data_report_mgr.h>
#include <signdeck/ipc_reporter.h>
#include <signdeck/login_logo.h>
#include <signdeck/proxy_validate_mgr.h>
#include <signdeck/sentrel_mgr.h>
#include <signdeck/sentrel_settings.h>
#include <signdeck/switches.h>
#include <wk/wk.h>

#include "host/client/dialog_services.h"
#include "host/client/find_control.h"
#include "host/client/process_role.h"
#include "host/client/signed_in_window.h"
#include "host/network/net_setting_service.h"
#include "host/qr/qr_service.h"

namespace host {
namespace {

void Log(const CZvStringW& text) { ZvLog::Write(L"Host", text); }

// In the program's own words, as the string bundle may be what is missing.
bool RefuseToStart(const CZvStringW& reason) {
  const CZvStringW product = Util::Product::GetProductName();
  const CZvStringW text = Format(L"%s cannot start: %s. Install it again.", product, reason);
  Log(text);
  Util::Misc::MessageBoxExByHwnd(nullptr, text, product, MB_ICONERROR);
  return false;
}

// That of a panel which shows the account and does not sign in by itself.
CZvStringW PanelCommandLine(const CZvStringW& account) {
  return Util::Sys::QuoteArgument(Util::Sys::GetModulePath(nullptr)) + L" " + CZvStringW(kNoAutoLoginArgument) + L" " +
         Util::Sys::QuoteArgument(CZvStringW(kAccountArgument) + account);
}

// No operation of the frame says whether it is signing an account in now; its view does, and the check of the sources
// fails when the skin loses that view's name.
bool ShowsSigningIn(ILoginMainFrame* frame) {
  BOOL hidden = TRUE;
  const auto view = Find<IWkWin>(frame, L"Loginning_Frame");
  return view && SUCCEEDED(view->IsHidden(&hidden)) && !hidden;
}

bool StartPanel(CZvStringW commandLine) {
  const CZvStringW program = Util::Sys::GetModulePath(nullptr);
  STARTUPINFOW startup{.cb = sizeof(startup)};
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started)) {
    return false;
  }
  // Nothing here waits for the panel.
  const UniqueHandle process(started.hProcess), thread(started.hThread);
  return true;
}

// Also ends on a WM_QUIT that was posted to a window.
int RunMessageLoop() {
  MSG message{};
  while (Util::Messages::GetNext(message)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace

Client::Client() {
  Core& core = m_platform.GetCore();
  core.SetObjectCreator(Util::Wk::CreateObject);
  Util::Wk::SetObjectCreator(std::bind_front(&SigndeckLibrary::CreateInstance, &m_signdeck));

  core.RegisterService<IZvInstanceService>(CreateComObject<InstanceService>());
  core.Subscribe(__uuidof(IReportExtension), GUID_NULL, 0, CComQIPtr<IUnknown>(m_usageReport));
  CreateComObject<PanelHost>(m_login, std::bind_front(&Client::OnSignedIn, this))->RegisterWith(core);
  core.RegisterService<INetSettingService>(CreateComObject<NetSettingService>());
  // The deployment tests a proxy against an address that no proxy here can reach; a proxy on this machine can reach
  // this process's own server.
  if (const WORD port = m_site.Port()) {
    ZvStringBundle::SetString(L"platform:HttpProxyTestUrl", Format(L"127.0.0.1:%u", static_cast<unsigned>(port)));
  }
  ServeDialogs(core, m_site);

  const auto qrService = CreateComObject<QrService>(m_site);
  core.RegisterService<ISSOQRService>(qrService);
  m_login.SetTicketCheck(std::bind_front(&QrService::RedeemTicket, qrService.Get()));
}

Client::~Client() {
  // The GUI layer holds whatever is open, and with it objects of the DLL.
  m_faceMode.reset();
  m_login.Cancel();
  if (const auto frame = GetLoginFrame()) frame->CloseMiniHiddenWnd();
  if (const auto host = QueryPlatformService<IPanelHostService>()) host->SetLoginFrame(nullptr);
  if (m_signedInWindow) m_signedInWindow->Close();
  Util::Wk::SetObjectCreator({});
  ReportDataCounters();
}

int Client::Run(std::span<const CZvStringW> arguments) {
  const auto loginArgument = FindLoginArgument(arguments);
  const bool started = StartSigndeck() && (loginArgument ? EnterLoginProcess(*loginArgument) : ShowPanel(arguments));
  return started ? RunMessageLoop() : EXIT_FAILURE;
}

bool Client::StartSigndeck() {
  if (!FS::IsDirectoryExist(L"platformxtml:Signdeck2")) return RefuseToStart(L"its folder \"skin\" is missing");

  m_signdeck.StartService<IProxyValidateMgr>(CLSID_ZvProxyValidateMgr);
  m_signdeck.StartService<INewLoginLogo>(CLSID_NewLoginLogo);
  m_signdeck.StartService<IIPCReporter>(CLSID_IPCReporter);
  m_signdeck.StartService<ILoginDataReportMgr>(CLSID_LoginDataReportMgr);
  m_signdeck.StartService<ISentrelMgr>(CLSID_SentrelMgr);
  m_signdeck.StartService<ISentrelMgrSettingMgr>(CLSID_SentrelMgrSettingMgr);
  m_signdeck.StartService<ISafeCheckConfigMgr>(CLSID_SafeCheckConfigMgr);
  m_manager = m_signdeck.StartService<ISigndeckMgr>(CLSID_SigndeckMgr);
  return m_manager || RefuseToStart(L"Signdeck.dll is missing or damaged");
}

bool Client::ShowPanel(std::span<const CZvStringW> arguments) {
  const bool byFace = std::ranges::count(arguments, kFaceArgument) > 0;
  const CZvStringW account = FindShownAccount(arguments);
  Util::Misc::SetEnablePreload(true);
  // Without a window the panel has already told the user why.
  if (byFace && !LayFacePanel(/*mayAutoLogin=*/!HasNoAutoLoginArgument(arguments))) return false;

  BOOL severalAccounts = FALSE;
  if (!byFace && account.empty()) m_manager->IsMultiLoginAllowed(&severalAccounts);
  severalAccounts ? m_manager->ShowSigndeckMulti()
                  : m_manager->ShowSigndeck(0, account.empty() ? nullptr : account.c_str());
  if (!GetLoginFrame()) return false;
  Log(L"panel shown");
  return true;
}

// Before the window first shows, so that its form never shows without the face panel on it. A panel that signs an
// account in at start shows that from its creation, and has no form to lay the panel on: its frame has loaded an
// account that is set to sign in at start, and nothing on the command line holds the panel back.
bool Client::LayFacePanel(bool mayAutoLogin) {
  CComPtr<ISigndeckHostSink> panel;
  HWND window = nullptr;
  if (FAILED(m_manager->GetHostSink(&panel)) || FAILED(panel->GetMainFrameWindow(&window))) return false;
  const CComPtr<ILoginMainFrame> frame = GetLoginFrame();
  BOOL autoLogin = FALSE;
  const bool signsInAtStart = mayAutoLogin && frame && SUCCEEDED(frame->GetAutoLoginFlag(&autoLogin)) && autoLogin;
  if (!signsInAtStart) m_faceMode.emplace(m_platform, m_signdeck, m_site, frame);
  return true;
}

bool Client::EnterLoginProcess(std::wstring_view loginArgument) {
  const auto info = ParseLoginArgument(loginArgument);
  Util::MultiLogin::SetMultiLoginInfo(info);
  if (!info || FAILED(m_manager->LoginWithMultiLoginDataAndHideUI(info->mappingName.c_str(), info->mappingLength,
                                                                  info->index))) {
    Log(L"no login for " + CZvStringW(loginArgument));
    return false;
  }
  if (Contains(loginArgument, SwitchPreProcess)) Log(L"spare ready");
  return true;
}

void Client::OnSignedIn(const CZvStringW& account) {
  m_usageReport->ReportLogin(account);

  RECT place{};
  m_manager->QueryMainFrameRect(&place);
  m_signedInWindow = OpenSignedInWindow(account, place, [this, account] { SignOut(account); });
  if (!m_signedInWindow) {
    RefuseToStart(L"its skin is damaged");
    PostQuitMessage(EXIT_FAILURE);
  } else if (!m_login.ChoicesSaved()) {
    ShowChoicesNotSaved(m_signedInWindow);
  }

  CComPtr<ISigndeckHostSink> panel;
  if (SUCCEEDED(m_manager->GetHostSink(&panel))) panel->RequestClose();
}

// The login window comes back with the account chosen, and this client ends. A login window that is open already
// takes the account, so that signing several accounts out leaves one.
void Client::SignOut(const CZvStringW& account) {
  m_login.SignOut();
  const CZvStringW commandLine = PanelCommandLine(account);
  const bool handedOn = LoginWindowDoor::HandOn(commandLine);
  const bool panelStarted = handedOn || StartPanel(commandLine);
  Log(Format(L"signed out %s%s", account,
             handedOn       ? L" to an open panel"
             : panelStarted ? L""
                            : L"; no panel could start"));
  m_signedInWindow->Close();
}

// As a panel started with these arguments would show the account; not while this process signs an account in, nor in
// face login, whose panel lies over the form.
bool Client::ShowAccountOf(std::span<const CZvStringW> arguments) {
  const CZvStringW account = FindShownAccount(arguments);
  const CComPtr<ILoginMainFrame> frame = GetLoginFrame();
  HWND window = nullptr;
  if (account.empty() || !frame || m_faceMode || Util::MultiLogin::GetIfLoginProcess() ||
      FAILED(frame->GetHWND(&window)) || !IsWindowVisible(window) || ShowsSigningIn(frame)) {
    return false;
  }

  LoginMode mode = LoginMode::None;
  if (SUCCEEDED(frame->GetMode(&mode)) && mode != LoginMode::Single) {
    frame->SwitchLoginMode(LoginMode::Single, /*animate=*/FALSE);
  }
  frame->LoadAccount(account.c_str());
  frame->FocusLoginInput();
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  SetForegroundWindow(window);
  Log(L"panel shows " + account);
  return true;
}

}  // namespace host
