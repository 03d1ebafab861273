// The client's "/face" argument: the face panel lies over the password view until the user leaves it or is recognised,
// and then the account signs in with its remembered password.
#pragma once

#include <signdeck/face_login.h>
#include <signdeck/login_main_frame.h>

#include "host/core/platform.h"
#include "host/core/signdeck_library.h"
#include "host/web/loopback_server.h"

namespace host {

inline constexpr wchar_t kFaceArgument[] = L"/face";

class FaceMode {
 public:
  FaceMode(const Platform& platform, const SigndeckLibrary& signdeck, LoopbackServer& site, ILoginMainFrame* window);
  ~FaceMode();

 private:
  void ReturnToPasswordView();
  void SignIn(const DataBag& recognised);

  CComPtr<ILoginMainFrame> m_window;
  CComPtr<IFaceSigndeck> m_panel;
};

}  // namespace host
