// The face panel in a login window, with the real account check and a server that says what the test tells it to. The
// test stands in for the renderer's events, so that no camera sets the pace.
#pragma once

#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>

#include "held_file.h"
#include "host/core/platform.h"
#include "host/face/face_request.h"
#include "host/web/loopback_server.h"
#include "modes/face/panel/face_signdeck.h"
#include "samples.h"
#include "support/test_clock.h"
#include "test_window.h"

class FacePanel : public testing::Test {
 protected:
  // The type, the account and the number of images.
  using Request = std::tuple<FaceRequestType, CZvStringW, size_t>;

  FacePanel() {
    PlugInCamera(L"");
    LoadVisagepak();
    m_server.Route("/", [this](const host::HttpRequest& http) {
      const auto request = host::ParseFaceRequest(AsBytes(http.body)).value();
      std::unique_lock lock(m_mutex);
      m_requests.emplace_back(request.type, request.account, request.pictures.size());
      // The reply of the moment when the request came.
      std::string reply = m_reply;
      m_released.wait(lock, [this] { return !m_holding; });
      return host::HttpResponse{.body = std::move(reply)};
    });
    ZvStringBundle::SetString(L"platform:FaceLogin_postUrl", m_server.Url());

    m_panel->OnCreate(m_window.Panel(), nullptr);
    for (const UINT id : {FacePanelEvents::kLeft, FacePanelEvents::kRecognised}) {
      m_binder.Bind(m_panel, id, [this, id](const DataBag& event) { m_raised[id] = event; });
    }
  }

  // A reply that a failed test left held would keep the server from stopping.
  ~FacePanel() override { HoldReplies(false); }

  void Enter(std::initializer_list<LPCWSTR> enrolled = {}) {
    for (LPCWSTR account : enrolled) AddFaceLoginAccount(account, 10);
    m_panel->EnterPanel(TRUE);
  }

  template <class Interface = IWkFrame>
  CComPtr<Interface> Find(LPCWSTR name) const {
    return FindChildControl<Interface>(m_window.Panel(), name);
  }

  bool Shows(LPCWSTR view) const { return IsControlShown(Find(view)); }
  bool IsEnabled(LPCWSTR name) const { return ReadValue(Find(name), &IWkWin::IsEnabled); }
  CZvStringW TextOf(LPCWSTR label) const { return ReadText(Find<IWkTextLabel>(label), &IWkTextLabel::GetText); }
  bool TipIs(LPCWSTR key) const {
    return *LoadPlatformString(key) && TextOf(L"Content").starts_with(LoadPlatformString(key));
  }

  void Click(LPCWSTR button, LPCWSTR view = L"FaceSigndeck") {
    const auto control = FindChildControl(Find(view), button);
    ASSERT_TRUE(IsControlShown(control) && ReadValue(control, &IWkWin::IsEnabled)) << button;
    RaiseFrameEvent(control, WkEvent::kClick, DataBag::Create());
  }

  void Type(LPCWSTR control, std::wstring_view text) {
    FocusControl(Find(control));
    for (const wchar_t character : text) SendMessageW(m_window.Handle(), WM_CHAR, character, 0);
  }

  void SeeFace(FaceLoginEvents event) { FireFaceLoginEvent(event, FaceEvent(m_face).bag); }

  void CaptureAndGoOn() {
    for (int i = 0; i < 5; ++i) SeeFace(FaceLoginEvents::CaptureFace);
    Click(L"captrue_nextBtn");
  }

  // Up to the moment when the account check is under way.
  void Submit(std::wstring_view account, std::wstring_view password) {
    Type(L"Account_Cbx2", account);
    Type(L"Pwd_Ctrl2", password);
    SetChecked(Find<IWkCheckable>(L"Agree_Cbtn"), true);
    Click(L"SureOk");
  }

  void ReplyWith(std::string reply) {
    const std::lock_guard lock(m_mutex);
    m_reply = std::move(reply);
  }

  // Replies wait while this is set.
  void HoldReplies(bool hold) {
    {
      const std::lock_guard lock(m_mutex);
      m_holding = hold;
    }
    m_released.notify_all();
  }

  std::vector<Request> WaitForRequests(size_t count) {
    std::vector<Request> seen;
    EXPECT_TRUE(PumpUntil([&] {
      const std::lock_guard lock(m_mutex);
      seen = m_requests;
      return seen.size() >= count;
    }));
    return seen;
  }

  host::Platform m_platform;
  TestClock m_clock;
  TestWindow m_window;
  CComPtr<IFaceSigndeck> m_panel = CreateFaceSigndeck();
  FaceCaptureRecord m_face{.image = {1, 2, 3}, .width = 1, .height = 1};
  std::map<UINT, DataBag> m_raised;
  FrameEventBinder<FacePanel> m_binder{this};

  std::mutex m_mutex;
  std::condition_variable m_released;
  bool m_holding = false;
  std::string m_reply = R"({"ret":0})";
  std::vector<Request> m_requests;
  host::LoopbackServer m_server;
};
