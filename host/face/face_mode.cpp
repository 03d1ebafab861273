#include "host/face/face_mode.h"

#include <sharekit/log.h>
#include <sharekit/string_bundle.h>
#include <sharekit/system.h>
#include <signdeck/class_ids.h>

#include "host/client/event_listener.h"
#include "host/face/face_server.h"
#include "host/face/face_services.h"

namespace host {

FaceMode::FaceMode(const Platform& platform, const SigndeckLibrary& signdeck, LoopbackServer& site,
                   ILoginMainFrame* window)
    : m_window(window) {
  const CZvStringW otherServer = Util::Sys::GetEnvironmentText(L"YUVO_FACE_SERVER");
  ZvStringBundle::SetString(L"platform:FaceLogin_postUrl", otherServer.empty() ? ServeFaceRequests(site) : otherServer);

  CComPtr<IWkFrame> mainPanel;
  window->GetMainPanel(&mainPanel);
  FaceServices::RegisterWith(platform, mainPanel);
  signdeck.CreateInstance(CLSID_FaceSigndeck, IID_PPV_ARGS(&m_panel));
  if (!mainPanel || !m_panel) return;

  m_panel->OnCreate(mainPanel, nullptr);
  Listen(m_panel, FacePanelEvents::kLeft, [this](const DataBag&) { ReturnToPasswordView(); });
  Listen(m_panel, FacePanelEvents::kRecognised, [this](const DataBag& event) { SignIn(event); });
  m_panel->SetAccount(ReadText(m_window, &ILoginMainFrame::GetAccountText).c_str());
  m_panel->EnterPanel(TRUE);
  ZvLog::Write(L"Host", L"face panel shown");
}

FaceMode::~FaceMode() {
  if (m_panel) m_panel->Close();
}

void FaceMode::ReturnToPasswordView() {
  std::exchange(m_panel, nullptr)->Close();
  // The panel makes the banner transparent, and gives it back only when the user leaves.
  if (CComPtr<IWkElement> banner; SUCCEEDED(m_window->FindChild(L"BannerPanel", &banner)))
    CComQIPtr<IWkWin>(banner)->SetAlpha(255);
  m_window->SwitchLoginMode(LoginMode::Single, /*animate=*/FALSE);
  m_window->FocusLoginInput();
  ZvLog::Write(L"Host", L"face panel closed");
}

// The status chosen at the enrolment is in the account's record. Should its password have been forgotten since, the
// form asks for it as usual.
void FaceMode::SignIn(const DataBag& recognised) {
  ReturnToPasswordView();
  m_window->LoadAccount(recognised.Get(FacePanelEvents::kAccount).c_str());
  if (CComPtr<IWkElement> button; SUCCEEDED(m_window->FindChild(L"Login_Btn", &button))) {
    CComQIPtr<IWkEventSource>(button)->RaiseEvent(WkEvent::kClick, DataBag::Create());
  }
}

}  // namespace host
