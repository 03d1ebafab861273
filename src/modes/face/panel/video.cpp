// The panel's watch over the camera.
#include "modes/face/camera/renderer.h"
#include "modes/face/panel/face_signdeck.h"

namespace {

constexpr auto kFirstFrameTime = 5s;
constexpr auto kNoVideoTipTime = 5000s;
constexpr auto kProgressTipGap = 5s;

ZvClock::time_point g_lastProgressTip;

}  // namespace

STDMETHODIMP CFaceSigndeck::StartVideo() {
  if (m_waitingForFirstFrame) ShowControl(m_loading);
  if (!m_renderer) m_renderer = CreateFaceVedioRenderer();
  if (!m_renderer) return S_OK;

  m_timers.Erase(Timer::StopVideo);
  m_renderer->AttachFrame(this);
  // The camera is tried again, so the sign of a missing one goes until the next check says so again.
  if (m_waitingForFirstFrame) ClearVideoStatus();
  m_timers.SetInterval(Timer::RestartVideo, kFirstFrameTime);
  m_renderer->Start();
  m_videoStart = ZvClock::now();
  SetFrameSeen(false);
  m_timers.SetTimeout(Timer::NoVideo, kFirstFrameTime);
  return S_OK;
}

STDMETHODIMP CFaceSigndeck::StopVideo() {
  CallIfPresent(m_renderer, &IFaceVedioRenderer::Stop);
  return S_OK;
}

STDMETHODIMP CFaceSigndeck::CheckVideoDevice() { return CallIfPresent(m_renderer, &IFaceVedioRenderer::CheckDevice); }

bool CFaceSigndeck::IsWaitingForVideo() const {
  using enum FaceState;
  return !IsFrameSeen() && (m_state == Capture || m_state == Rebind || m_state == Detect || m_state == Manager);
}

void CFaceSigndeck::ClearVideoStatus() {
  if (!m_renderer || m_videoStatus == FaceVideoStatus::Video) return;
  m_videoStatus = FaceVideoStatus::Video;
  m_renderer->ShowStatusPicture(m_videoStatus);
}

void CFaceSigndeck::OnCameraFrame() {
  m_waitingForFirstFrame = false;
  m_videoStatus = FaceVideoStatus::Video;
  HideControl(m_loading);
  // Frames still come for a moment after the fifth picture, when there is nothing more to look at.
  if (m_state == FaceState::Capture) ShowControl(FindChildControl(m_captureView, L"CaptureFaceInfo"));

  // For the whole search, however long it takes: the next view has a text of its own.
  if (m_state == FaceState::Detect && !std::exchange(m_detectingTipShown, true)) {
    m_tip.ShowBusy(L"FaceLogin_Detecting", FaceTip::kUntilReplaced);
  }
  if (m_state == FaceState::Capture && !m_tip.IsHeld() && ZvClock::now() - g_lastProgressTip > kProgressTipGap) {
    ShowCaptureProgress();
    g_lastProgressTip = ZvClock::now();
  }
}

// A camera that is there but silent gets one more try.
void CFaceSigndeck::RestartSilentVideo() {
  if (!IsWaitingForVideo() || FAILED(CheckVideoDevice())) return;
  StopVideo();
  StartVideo();
  m_timers.Erase(Timer::RestartVideo);
  m_tip.Close();
}

void CFaceSigndeck::ReportMissingVideo() {
  if (!IsWaitingForVideo() || ZvClock::now() - m_videoStart < kFirstFrameTime || !m_renderer) return;

  const bool hasDevice = SUCCEEDED(CheckVideoDevice());
  m_videoStatus = hasDevice ? FaceVideoStatus::NoFrame : FaceVideoStatus::NoDevice;
  HideControl(m_loading);
  m_renderer->ShowStatusPicture(m_videoStatus);
  m_tip.Show(hasDevice ? L"FaceLogin_VedioInvalid" : L"FaceLogin_NoDev", kNoVideoTipTime);
}
