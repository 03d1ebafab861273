// One process of the client: the platform, Signdeck.dll and the services that join them. Its command line makes it a
// panel or a login process, and a login process that succeeds stays on as the account's client, until the user
// closes its window or signs out.
#pragma once

#include <span>

#include "host/client/login_window_door.h"
#include "host/client/panel_host.h"
#include "host/client/usage_report.h"
#include "host/client/window_thread_watch.h"
#include "host/core/platform.h"
#include "host/core/signdeck_library.h"
#include "host/face/face_mode.h"
#include "host/web/loopback_server.h"

namespace host {

class Client {
 public:
  Client();
  ~Client();

  // Runs the message loop, and gives the process's exit code. The arguments begin with the program's own.
  int Run(std::span<const CZvStringW> arguments);

 private:
  bool StartSigndeck();
  bool ShowPanel(std::span<const CZvStringW> arguments);
  bool LayFacePanel(bool mayAutoLogin);
  bool EnterLoginProcess(std::wstring_view loginArgument);
  void OnSignedIn(const CZvStringW& account);
  void SignOut(const CZvStringW& account);
  bool ShowAccountOf(std::span<const CZvStringW> arguments);

  WindowThreadWatch m_windowThreadWatch;
  Platform m_platform;
  Login m_login{m_platform.GetAccounts()};
  CComPtr<CComObject<UsageReport>> m_usageReport = CreateComObject<UsageReport>();
  SigndeckLibrary m_signdeck{m_platform.GetCore()};
  LoopbackServer m_site;
  CComPtr<ISigndeckMgr> m_manager;
  std::optional<FaceMode> m_faceMode;
  CComPtr<IWkFrame> m_signedInWindow;
  LoginWindowDoor m_door{std::bind_front(&Client::ShowAccountOf, this)};
};

}  // namespace host
