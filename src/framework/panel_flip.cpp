#include "framework/panel_flip.h"

#include <sharekit/handle.h>

#include "framework/controls.h"
#include "framework/motion.h"

namespace {

// The flip mode stays on for a while, in case the card is turned back soon.
constexpr ZvClock::duration kRestorePollInterval = 100ms;
constexpr int kRestorePolls = 100;

}  // namespace

PanelFlipAnimation::PanelFlipAnimation() : m_renderObject(Util::Wk::Create<IWkRenderObject>()) {}

PanelFlipAnimation::~PanelFlipAnimation() { RestoreFlipMode(); }

void PanelFlipAnimation::SetPanels(IWkWin* front, IWkWin* back) {
  m_front = front;
  m_back = back;
}

bool PanelFlipAnimation::Start(IWkFrame* window, FlipDirection direction) {
  if (!window || m_running) return false;
  const ScopedValue running(m_running, true);
  if (window != m_window) RestoreFlipMode();
  m_window = window;
  Prepare();

  const HWND handle = GetWindowHandle(window);
  const auto start = ZvClock::now();
  for (bool turning = true; turning;) {
    turning = Frame(ZvClock::now() - start, direction);
    if (handle) UpdateWindow(handle);
  }
  Finish();
  return true;
}

void PanelFlipAnimation::Prepare() {
  m_restoreTimer.Stop();
  const CComQIPtr<IWkFlipHost> host = m_window;
  if (!host || ReadValue(host, &IWkFlipHost::GetFlipMode)) return;
  host->SetFlipMode(TRUE);
  m_switchedFlipModeOn = true;
}

bool PanelFlipAnimation::Frame(ZvClock::duration elapsed, FlipDirection direction) {
  const FlipPose pose = GetFlipPose(elapsed);
  const bool turning = m_renderObject && elapsed <= kFlipDuration;
  if (turning) {
    m_renderObject->Reset();
    m_renderObject->SetRotation(direction == FlipDirection::Backward ? -pose.degrees : pose.degrees);
    m_renderObject->SetScaleX(pose.scale);
    m_renderObject->SetScaleY(pose.scale);
  }
  m_window->SetRenderObject(turning ? m_renderObject.Get() : nullptr);
  if (pose.showsBack || !turning) {
    ShowControl(m_back);
    HideControl(m_front);
  }
  return turning;
}

void PanelFlipAnimation::Finish() {
  if (!m_switchedFlipModeOn) return;
  m_restoreTimer.SetInterval(kRestorePollInterval, [this, polls = 0]() mutable {
    if (++polls >= kRestorePolls || IsIconic(GetWindowHandle(m_window))) RestoreFlipMode();
  });
}

void PanelFlipAnimation::RestoreFlipMode() {
  m_restoreTimer.Stop();
  if (!std::exchange(m_switchedFlipModeOn, false)) return;
  CallIfPresent(CComQIPtr<IWkFlipHost>(m_window), &IWkFlipHost::SetFlipMode, FALSE);
}
