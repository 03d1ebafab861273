#include "modes/face/panel/face_signdeck.h"

#include "framework/main_window.h"
#include "modes/face/camera/renderer.h"
#include "modes/face/face_layout.h"
#include "modes/face/panel/schedule.h"
#include "services/panel_settings.h"
#include "services/report_ids.h"
#include "services/usage_counters.h"

namespace {

constexpr PixColor kIntroduceColor = 0xFFFFFFFF;
constexpr float kIntroducePoints = 8.0f;

bool TakesPassword(FaceState state) { return state == FaceState::AccountInput || state == FaceState::DeleteAccounts; }

}  // namespace

STDMETHODIMP CFaceSigndeck::OnCreate(IWkElement* parent, IZvData*) {
  CreateFromXml(GetFaceLayout(L"FaceSigndeck"), parent);
  m_loading = FindChildControl(this, L"loadingCtrl");
  if (!m_renderer) m_renderer = CreateFaceVedioRenderer();
  m_settingButton = FindChildControl(parent, L"Setting_Btn");
  m_banner = FindChildControl(parent, L"BannerPanel");
  return S_OK;
}

STDMETHODIMP CFaceSigndeck::OnDestroy() {
  m_timers.EraseAll();
  m_busEvents.Unsubscribe();
  m_events.UnbindAll();
  m_server.AbandonAll();
  EndAccountCheck();
  CallIfPresent(m_renderer, &IFaceVedioRenderer::DetachFrame);

  m_input.Detach();
  m_tip.Close();
  m_settingButton = m_banner = nullptr;
  m_renderer = nullptr;
  m_succeedFrame = m_currentView = nullptr;
  m_deleteView = nullptr;
  return FrameWrapper::OnDestroy();
}

STDMETHODIMP CFaceSigndeck::SetAccount(LPCWSTR account) {
  m_presetAccount = AsView(account);
  return S_OK;
}

STDMETHODIMP CFaceSigndeck::EnterPanel(BOOL show) {
  if (show) SetIfFaceLogin(true);
  SetHidden(!show);
  m_loginStatus = kNoStatus;
  HideControl(m_loading);
  HideControl(m_succeedFrame);
  CoverBanner(m_banner, true);

  SetIfFaceLoginManager(true);
  ShowManagerOrIntroduction();
  if (m_state == FaceState::Introduce) ClearVideoStatus();
  return S_OK;
}

void CFaceSigndeck::SetState(FaceState state) {
  m_tip.Close();
  // These belong to the view that is being left, and would pull the user out of the next.
  for (const Timer timer : {Timer::DetectAfterBind, Timer::ShowRecognised, Timer::IntroduceAfterDelete}) {
    m_timers.Erase(timer);
  }

  const FaceState previous = std::exchange(m_state, state);
  if (previous == FaceState::AccountInput) AbandonBind();
  m_captureCount = 0;
  CallIfPresent(m_renderer, &IFaceVedioRenderer::SetState, state);
  if (TakesPassword(previous)) {
    m_input.ClearPassword();
    m_input.CloseTips();
  }
  if (!TakesPassword(state)) CallIfPresent(m_renderer, &IFaceVedioRenderer::SetEnable, TRUE);
  ApplyState();
}

void CFaceSigndeck::ApplyState() {
  HideControl(m_currentView);
  EnableControl(m_settingButton, m_state == FaceState::AccountInput);
  switch (m_state) {
    case FaceState::Introduce: EnterIntroduce(); break;
    case FaceState::AccountInput: EnterAccountInput(); break;
    case FaceState::DeleteAccounts: EnterDeleteAccounts(); break;
    case FaceState::Capture: EnterCapture(); break;
    case FaceState::CaptureDone: break;
    case FaceState::Rebind: EnterRebind(); break;
    case FaceState::Detect: EnterDetect(); break;
    case FaceState::Detected: EnterDetected(); break;
    case FaceState::Manager: EnterManager(); break;
  }
  UpdateSchedule(this, m_state);
}

void CFaceSigndeck::EnterIntroduce() {
  if (CreateView(m_introduceView, L"introduceFrame",
                 {{L"startBindBtn", ReportId80029d5, [this] { SetState(FaceState::Capture); }},
                  {L"cancelFaceBtn", ReportId80029d6, [this] { LeaveFaceLogin(); }}})) {
    CallIfPresent(FindChildControl<IWkLinkLabel>(m_introduceView, L"IntrodeceInfo"), &IWkLinkLabel::SetTipText,
                  LoadPlatformString(L"FaceLogin_introduce"), kIntroduceColor, CreateLoginFont(kIntroducePoints),
                  L"arrow");
  }
  EnableControl(m_introduceView);
  ShowView(m_introduceView);
  CallIfPresent(m_introduceView, &IWkWin::SetAlpha, 255);
  FocusControl(FindChildControl(m_introduceView, L"startBindBtn"));
}

void CFaceSigndeck::EnterManager() {
  CreateView(m_managerView, L"Manager_Frame",
             {{L"cancelDetectBtn", ReportId80029de, [this] { LeaveFaceLogin(); }},
              {L"bindBtn", ReportId80029db, [this] { OnBindButton(); }},
              {L"deleteBtn", ReportId80029dc, [this] { OnDeleteButton(); }},
              {L"StartDetectBtn", ReportId80029dd, [this] { SetState(FaceState::Detect); }}});
  ShowView(m_managerView);
  FocusControl(FindChildControl(m_managerView, L"StartDetectBtn"));
  StartVideo();
}

// True when this call made the view.
bool CFaceSigndeck::CreateView(CComPtr<IWkFrame>& view, LPCWSTR node, std::initializer_list<ButtonAction> buttons) {
  if (view) return false;
  view = CreateWkFrameFromLayout(GetFaceLayout(node), this);
  BindButtons(view, buttons);
  return view != nullptr;
}

void CFaceSigndeck::BindButtons(IWkElement* view, std::initializer_list<ButtonAction> buttons) {
  for (const ButtonAction& button : buttons) {
    m_events.Bind(FindChildControl<IWkButton>(view, button.name), WkEvent::kClick, [button] {
      if (button.reportId) ReportById(button.reportId);
      button.action();
    });
  }
}

void CFaceSigndeck::ShowView(IWkFrame* view) {
  ShowControl(view);
  m_currentView = view;
}

void CFaceSigndeck::ShowManagerOrIntroduction() {
  SetState(GetFaceLoginAccountCount() > 0 ? FaceState::Manager : FaceState::Introduce);
}

void CFaceSigndeck::ReturnToManager() {
  HideControl(m_succeedFrame);
  ShowManagerOrIntroduction();
  m_timers.Erase(Timer::Login);
  if (GetIfFaceLogin()) SetIfFaceLoginManager(true);
}

void CFaceSigndeck::LeaveFaceLogin() {
  const CComPtr<IWkFrame> self(AsFrame());  // The owner may close the panel when it hears.
  BackToStart();
  SetIfFaceLogin(false);
  WriteIfMultiLogin(false);
  SetIfFaceLoginManager(false);
  m_timers.Erase(Timer::Login);
  HideControl(m_succeedFrame);
  m_tip.Close();
}

void CFaceSigndeck::BackToStart() {
  StopVideo();
  SetState(FaceState::Introduce);
  // Before the event: a panel that has been closed no longer knows its owner's controls.
  EnableControl(m_settingButton);
  CoverBanner(m_banner, false);
  RaiseEvent(FacePanelEvents::kLeft, DataBag::Create().Set(FacePanelEvents::kRefreshAllAccount, true));
}

void CFaceSigndeck::OnTimer(Timer timer) {
  switch (timer) {
    case Timer::DetectAfterBind: SetState(FaceState::Detect); break;
    case Timer::StopVideo: StopVideo(); break;
    case Timer::Login: LoginRecognisedAccount(); break;
    case Timer::ShowRecognised: ShowSucceedFrame(); break;
    case Timer::IntroduceAfterDelete: SetState(FaceState::Introduce); break;
    case Timer::RestartVideo: RestartSilentVideo(); break;
    case Timer::DetectTimeOut: CheckDetectTime(); break;
    case Timer::NoVideo: ReportMissingVideo(); break;
    case Timer::BindTimeOut: OnBindTimeOut(); break;
    case Timer::CaptureReminder: RemindOfCapture(); break;
  }
}

STDMETHODIMP CFaceSigndeck::OnFrameMessage(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) {
  if (message && message->id == WkMessage::KeyDown && message->code == VK_RETURN &&
      m_state == FaceState::AccountInput) {
    m_input.OnEnter(sender);
  }
  return FrameWrapper::OnFrameMessage(sender, message, handled, result);
}

void CFaceSigndeck::OnFaceLoginEvent(FaceLoginEvents id, IZvData* data) {
  if (!m_renderer) return;  // A panel without a window shares the bus with the one that these are meant for.
  switch (id) {
    case FaceLoginEvents::CaptureFace: OnCaptureFace(data); break;
    case FaceLoginEvents::DetectFace: OnDetectFace(data); break;
    case FaceLoginEvents::UpdateView: OnCameraFrame(); break;
    case FaceLoginEvents::CheckAccountResult: OnCheckAccountResult(data); break;
  }
}

// A reply counts only in the state that sent its request. That to an unbind request is never read.
void CFaceSigndeck::OnServerReply(const FaceServerReply& reply) {
  // A cancel is the panel's own doing. A server that cannot be reached at all counts as a failure too.
  const bool failed = reply.result != HttpResult::Success && reply.result != HttpResult::Cancelled;
  if (failed && m_state == FaceState::AccountInput && reply.request == FaceRequestType::Bind) OnBindTransferFailed();
  if (failed && m_state == FaceState::Detect) OnDetectTransferFailed(reply.result);
  if (reply.result != HttpResult::Success || reply.body.empty()) return;

  if (m_state == FaceState::AccountInput && reply.request == FaceRequestType::Bind) OnBindReply(reply.body);
  if (m_state == FaceState::Detect && reply.request == FaceRequestType::Detect) OnDetectReply(reply.body);
}
