// The face-login panel. It enrols a face for an account, signs an account in by its face, and deletes enrolments; each
// of the three has a file of its own in this folder. What becomes of a recognised account is up to its owner.
#pragma once

#include <signdeck/face_login.h>

#include <array>

#include "framework/event_binder.h"
#include "framework/frame_wrapper.h"
#include "modes/face/camera/renderer_interface.h"
#include "modes/face/delete_frame.h"
#include "modes/face/face_events.h"
#include "modes/face/panel/account_input.h"
#include "modes/face/panel/tip.h"
#include "modes/face/server/face_server.h"
#include "services/bus_sinks.h"
#include "services/timers.h"

class CFaceSigndeck : public FrameWrapper<IFaceSigndeck> {
 public:
  CFaceSigndeck() { m_busEvents.Subscribe(); }

  STDMETHODIMP OnCreate(IWkElement* parent, IZvData*) override;
  STDMETHODIMP OnDestroy() override;
  STDMETHODIMP OnFrameMessage(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) override;

  STDMETHODIMP StartVideo() override;
  STDMETHODIMP StopVideo() override;
  STDMETHODIMP Reserved(DWORD) override { return S_OK; }
  STDMETHODIMP SetAccount(LPCWSTR account) override;
  STDMETHODIMP EnterPanel(BOOL show) override;
  STDMETHODIMP CheckVideoDevice() override;
  STDMETHODIMP UnbindAccount(LPCWSTR account) override;

 private:
  enum class Timer : UINT {
    DetectAfterBind = 11,
    StopVideo = 13,
    Login = 14,
    ShowRecognised = 16,
    IntroduceAfterDelete = 17,
    RestartVideo = 100,
    DetectTimeOut = 101,
    NoVideo = 103,
    BindTimeOut = 105,
    CaptureReminder = 106,
  };

  struct ButtonAction {
    LPCWSTR name;
    LPCWSTR reportId;  // Null for a button that is not counted.
    std::function<void()> action;
  };

  static constexpr size_t kCapturesPerFace = 5;
  static constexpr int kNoStatus = -1;
  static constexpr ZvClock::duration kStopVideoDelay = 500ms;
  static constexpr ZvClock::duration kBusyTipTime = 86400ms;

  // face_signdeck.cpp
  void SetState(FaceState state);
  void ApplyState();
  void EnterIntroduce();
  void EnterManager();
  bool CreateView(CComPtr<IWkFrame>& view, LPCWSTR node, std::initializer_list<ButtonAction> buttons);
  void BindButtons(IWkElement* view, std::initializer_list<ButtonAction> buttons);
  void ShowView(IWkFrame* view);
  void ShowManagerOrIntroduction();
  void ReturnToManager();
  void LeaveFaceLogin();
  void BackToStart();
  void OnTimer(Timer timer);
  void OnFaceLoginEvent(FaceLoginEvents id, IZvData* data);
  void OnServerReply(const FaceServerReply& reply);

  // video.cpp
  bool IsWaitingForVideo() const;
  void ClearVideoStatus();
  void OnCameraFrame();
  void RestartSilentVideo();
  void ReportMissingVideo();

  // enrolment.cpp
  void OnBindButton();
  void EnterCapture();
  void OnCaptureFace(const DataBag& face);
  void ShowCaptureProgress();
  void RemindOfCapture();
  void EnterAccountInput();
  void AttachInputFrame();
  void OnSureOk();
  void OnCheckAccountResult(const DataBag& result);
  void OnBindReply(std::string_view body);
  void OnBindFailed(LPCWSTR why);
  void OnBindTransferFailed();
  void OnBindTimeOut();
  void AbandonBind();
  void EndAccountCheck();

  // detection.cpp
  void EnterDetect();
  void OnDetectFace(const DataBag& face);
  void OnDetectReply(std::string_view body);
  void OnDetectTransferFailed(HttpResult result);
  void CheckDetectTime();
  void EnterRebind();
  void EnterDetected();
  void ShowSucceedFrame();
  void LoginRecognisedAccount();

  // deletion.cpp
  void OnDeleteButton();
  void EnterDeleteAccounts();
  void OnDeleteFrameEvent(const DataBag& event);
  void DeleteVerifiedAccount();
  bool RemoveEnrolment(const CZvStringW& account);
  void ReportDeletion(bool deleted, ZvClock::duration timeToRead);

  FaceState m_state = FaceState::Introduce;

  CComPtr<IFaceVedioRenderer> m_renderer;
  FaceVideoStatus m_videoStatus = FaceVideoStatus::Video;
  bool m_waitingForFirstFrame = true;
  ZvClock::time_point m_videoStart;

  std::array<FaceCaptureRecord, kCapturesPerFace> m_captures;  // A detection uses the first.
  size_t m_captureCount = 0;
  ZvClock::time_point m_captureHeldUntil;  // So that the tip of a time-out is read before the pictures go on.
  CZvStringW m_presetAccount;
  CZvStringW m_bindAccount;
  int m_loginStatus = kNoStatus;
  bool m_checkPending = false;  // From OK until the account check has answered.
  bool m_bindPending = false;   // From OK until the face server has.

  ZvClock::time_point m_detectStart;
  bool m_detectSent = false;
  bool m_detectUploadFailed = false;
  bool m_detectingTipShown = false;
  CZvStringW m_recognisedAccount;

  CComPtr<IWkWin> m_settingButton, m_banner;  // The owner's.
  CComPtr<IWkWin> m_loading;
  CComPtr<IWkFrame> m_introduceView, m_captureView, m_detectView, m_rebindView, m_managerView, m_succeedFrame;
  CComPtr<IMultiDeleteFrame> m_deleteView;
  CComPtr<IWkFrame> m_currentView;
  CFaceAccountInput m_input;
  FaceTip m_tip{AsFrame()};

  FaceServer m_server{[this](const FaceServerReply& reply) { OnServerReply(reply); }};
  FrameEventBinder<CFaceSigndeck> m_events{this};
  Timers<Timer> m_timers{this, &CFaceSigndeck::OnTimer};
  Subscription<IFaceLoginEventSink> m_busEvents{{.onFaceLoginEvent = {this, &CFaceSigndeck::OnFaceLoginEvent}}};
};

inline CComPtr<IFaceSigndeck> CreateFaceSigndeck() { return CreateComObject<CFaceSigndeck>(); }
