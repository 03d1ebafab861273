#include <fwutil/window_animation.h>

#include <sharekit/clock.h>
#include <wk/frame.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr auto kFrameTime = 15ms;
constexpr int kTravel = 24;
constexpr int kOvershoot = 3;

// A top-level frame, moved up and down around the place where it was found.
class Slider {
 public:
  explicit Slider(IWkFrame* frame) {
    if (frame && SUCCEEDED(frame->GetWindow(&m_window))) m_window->GetPos(&m_home);
  }

  explicit operator bool() const { return m_window != nullptr; }

  void MoveTo(int offset) const { m_window->SetPos(m_home.x, m_home.y + offset); }
  void Paint() const { m_window->Redraw(TRUE); }

  // Follows the clock, so a slow machine draws fewer frames and takes no longer.
  void Slide(int from, int to, ZvClock::duration length, const std::function<void(float)>& onProgress = {}) const {
    const auto start = ZvClock::now();
    for (float progress = 0; progress < 1;) {
      ZvClock::Sleep(kFrameTime);
      progress = std::min(1.0f, std::chrono::duration<float>(ZvClock::now() - start) / length);
      const float eased = progress * (2 - progress);
      MoveTo(from + std::lround(eased * static_cast<float>(to - from)));
      Paint();
      if (onProgress) onProgress(progress);
    }
  }

 private:
  CComPtr<IWkWin> m_window;
  POINT m_home{};
};

}  // namespace

void Util::Misc::ShowWnd_Animation(IWkFrame* frame, const WndAnimationCallback& callback) {
  const Slider slider(frame);
  if (!slider) return;

  const auto report = [&callback](WndAnimationStep step) {
    return [&callback, step](float progress) {
      if (callback) callback(step, progress);
    };
  };
  slider.MoveTo(-kTravel);
  frame->ShowWindow(SW_SHOW);
  // The first frame of the drop is the window where it starts, which would otherwise wait for the next step.
  slider.Paint();
  slider.Slide(-kTravel, kOvershoot, 120ms, report(WndAnimationStep::Drop));
  slider.Slide(kOvershoot, 0, 60ms, report(WndAnimationStep::Settle));
}

void Util::Misc::HideWnd_Animation(IWkFrame* frame) {
  const Slider slider(frame);
  if (!slider) return;

  slider.Slide(0, -kTravel, 100ms);
  frame->ShowWindow(SW_HIDE);
  slider.MoveTo(0);
}
