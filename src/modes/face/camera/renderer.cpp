#include "modes/face/camera/renderer.h"

#include "framework/controls.h"
#include "services/capable_machine.h"
#include "services/resources.h"

namespace {

constexpr auto kWatchdogPeriod = 5s;
constexpr auto kMaxSilence = 10s;
constexpr auto kFlashDuration = 150ms;
constexpr RECT kStatusArea{4, 6, 384, 297};

std::atomic<bool> g_frameSeen = false;

CComPtr<IWkImage> LoadPicture(LPCWSTR name) { return CreateWkImage(GetResPath() + L"FaceLogin\\" + name); }

// In these states the picture is only a backdrop.
bool IsVeiled(FaceState state) {
  using enum FaceState;
  return state == AccountInput || state == DeleteAccounts || state == CaptureDone || state == Manager;
}

}  // namespace

void SetFrameSeen(bool seen) { g_frameSeen = seen; }
bool IsFrameSeen() { return g_frameSeen; }

CFaceVedioRenderer::CFaceVedioRenderer()
    : m_idlePicture(LoadPicture(L"Photo3.jpg")),
      m_focusPicture(LoadPicture(L"focus.wkt")),
      m_gridPicture(LoadPicture(L"gridMartiral.wkt")),
      m_warningPicture(LoadPicture(L"warning.jpg")),
      m_minInterval(IsCapableMachine() ? 70ms : 100ms) {
  m_events.Subscribe();
}

void CFaceVedioRenderer::FinalRelease() {
  m_camera.Close();
  DetachFrame();
  if (const auto uninitialize = GetVisagepak().uninitialize) uninitialize();
}

STDMETHODIMP CFaceVedioRenderer::AttachFrame(IWkFrame* frame) {
  if (frame == m_frame) return S_OK;
  DetachFrame();
  m_frame = frame;
  m_window = GetWindowHandle(frame);
  CallIfPresent(CComQIPtr<IWkFrameNotify>(frame), &IWkFrameNotify::AddSink, m_paintSink.Get());
  return S_OK;
}

STDMETHODIMP CFaceVedioRenderer::DetachFrame() {
  CallIfPresent(CComQIPtr<IWkFrameNotify>(m_frame), &IWkFrameNotify::RemoveSink, m_paintSink.Get());
  m_window = nullptr;
  m_frame.Reset();
  return S_OK;
}

STDMETHODIMP CFaceVedioRenderer::Start() {
  m_watchdog.SetInterval(kWatchdogPeriod, [this] { OnWatchdog(); });
  m_lastSignOfLife = ZvClock::now();
  m_started = true;
  m_camera.Start();
  return S_OK;
}

STDMETHODIMP CFaceVedioRenderer::Stop() {
  m_camera.Stop();
  m_started = false;
  m_mailbox.Clear();
  m_watchdog.Stop();
  return S_OK;
}

STDMETHODIMP CFaceVedioRenderer::SetEnable(BOOL enable) {
  m_enabled = enable;
  return S_OK;
}

STDMETHODIMP CFaceVedioRenderer::SetState(FaceState state) {
  m_state = state;
  return S_OK;
}

STDMETHODIMP CFaceVedioRenderer::SetMinInterval(DWORD milliseconds) {
  m_minInterval = ZvClock::duration(milliseconds);
  m_lastAccepted = ZvClock::time_point();
  return S_OK;
}

STDMETHODIMP CFaceVedioRenderer::ShowIdlePicture() {
  Draw(m_idlePicture, FacePreview::kArea);
  DetectAndDispatch();
  return S_OK;
}

STDMETHODIMP CFaceVedioRenderer::Flash(DWORD) {
  m_flashStart = ZvClock::now();
  return S_OK;
}

STDMETHODIMP CFaceVedioRenderer::ShowStatusPicture(FaceVideoStatus status) {
  const bool isWarning = status == FaceVideoStatus::NoDevice || status == FaceVideoStatus::NoFrame;
  if (!m_frame || !(isWarning || status == FaceVideoStatus::Video)) return S_OK;
  Draw(isWarning ? m_warningPicture : m_idlePicture, kStatusArea);
  Repaint();
  return S_OK;
}

STDMETHODIMP CFaceVedioRenderer::OnVideoFrame(VideoMode type, const BYTE* bytes, UINT size, DWORD, DWORD, DWORD,
                                              DWORD) {
  if (!m_started) return E_FAIL;

  const auto now = ZvClock::now();
  SetFrameSeen(true);
  m_lastSignOfLife = now;
  if (type != VideoMode::Rgb24 || !bytes || !m_enabled || m_busy || now - m_lastAccepted.load() < m_minInterval.load())
    return E_FAIL;

  m_lastAccepted = now;
  if (const HWND window = m_window) PostMessageW(window, LoginIpc_FaceFrame, m_mailbox.Put({bytes, size}), size);
  return S_OK;
}

HRESULT CFaceVedioRenderer::OnUpdateView(FaceLoginEvents id, IZvData* data) {
  if (id != FaceLoginEvents::UpdateView || !data) return S_OK;

  const CComPtr<IFaceVedioRenderer> self(this);  // Whoever hears of a face may let go of the renderer.
  // Posted messages come before input and timers, which on a slow machine get their turn only if the next frame waits.
  m_busy = true;
  const ScopeExit rest([this] {
    m_lastAccepted = ZvClock::now();
    m_busy = false;
  });

  const DataBag message(data);
  const size_t length = message.Get(FaceEventData::kFrameLength);
  bool drawn = false;
  const auto draw = [&](ByteSpan frame) {
    drawn = m_preview.DrawFrame(frame.first(std::min(length, frame.size())), m_camera.GetCaptureSize());
  };
  if (length == 0 || !m_mailbox.Take(message.Get(FaceEventData::kFrame), draw)) return E_FAIL;
  if (drawn) DetectAndDispatch();
  return S_OK;
}

void CFaceVedioRenderer::OnFramePaint(IWkElement* sender, tagBaseArg* message, BOOL* handled, LRESULT* result) {
  if (message->id != WkMessage::Paint || !IsSameObject(sender, m_frame)) return;
  m_preview.PaintInto(message->canvas);
  *handled = TRUE;
  *result = 0;
}

void CFaceVedioRenderer::OnWatchdog() {
  if (!m_enabled || ZvClock::now() - m_lastSignOfLife.load() <= kMaxSilence) return;
  ShowStatusPicture(FaceVideoStatus::NoFrame);
  SetFrameSeen(false);
}

void CFaceVedioRenderer::DetectAndDispatch() {
  const VisagepakApi& library = LoadVisagepak();
  const bool seeksFace = library.detect && (m_state == FaceState::Capture || m_state == FaceState::Detect);
  // Taken before anything is drawn over the camera's picture.
  const ByteSpan picture = seeksFace ? m_preview.TakeSnapshot() : ByteSpan();

  if (IsVeiled(m_state)) Draw(m_gridPicture, FacePreview::kArea);
  if (library.detect) FlashStep();
  if (seeksFace) {
    const auto event = m_state == FaceState::Detect ? FaceLoginEvents::DetectFace : FaceLoginEvents::CaptureFace;
    if (const auto face = m_cutter.Examine(library, picture, m_preview.GetPixels(), event)) Draw(m_focusPicture, *face);
  }
  Repaint();
}

void CFaceVedioRenderer::FlashStep() {
  if (!m_flashStart || (m_state != FaceState::Capture && m_state != FaceState::Detected)) return;
  if (ZvClock::now() - *m_flashStart >= kFlashDuration) return m_flashStart.reset();

  m_lastSignOfLife = ZvClock::now();
  m_preview.Brighten();
  Draw(m_focusPicture, FacePreview::kArea);
}

void CFaceVedioRenderer::Draw(IWkImage* picture, const RECT& area) const {
  CallIfPresent(picture, &IWkImage::DrawTo, m_preview.GetCanvas(), area);
}

void CFaceVedioRenderer::Repaint() const { CallIfPresent(m_frame, &IWkWin::Redraw, FALSE); }
