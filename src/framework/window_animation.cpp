#include "framework/window_animation.h"

#include <optional>

#include "framework/controls.h"
#include "framework/motion.h"

namespace {

constexpr ZvClock::duration kFrameInterval = 15ms;
constexpr ZvClock::duration kUnpaced = 0ms;

// Runs a slide and a fade side by side.
struct WindowAnimation {
  std::optional<PointAnimation> slide = std::nullopt;
  std::optional<ValueAnimation> fade = std::nullopt;
  ZvClock::duration frameInterval = kFrameInterval;

  void RunBlocking(const CComPtr<IWkWin>& target) {
    const auto start = ZvClock::now();
    while (target && (slide || fade)) {
      const auto frameStart = ZvClock::now();
      Tick(target, frameStart - start);
      if (const HWND window = GetWindowHandle(target)) UpdateWindow(window);
      if (const auto rest = frameStart + frameInterval - ZvClock::now(); rest > 0ms) ZvClock::Sleep(rest);
    }
  }

  void Tick(IWkWin* target, ZvClock::duration elapsed) {
    if (slide) {
      const auto [position, stopped] = slide->Step(elapsed);
      target->SetPos(position.x, position.y);
      if (stopped) slide.reset();
    }
    if (fade) {
      const auto [alpha, stopped] = fade->Step(elapsed);
      target->SetAlpha(alpha);
      if (stopped) fade.reset();
    }
  }
};

}  // namespace

void AnimateWindowMove(IWkWin* window, POINT from, POINT to) {
  WindowAnimation{.slide = PointAnimation{from, to, {15, 5.0F}}}.RunBlocking(window);
}

void AnimateWindowMoveFade(IWkWin* window, POINT from, POINT to, BYTE fromAlpha, BYTE toAlpha) {
  constexpr LONG kShortSlide = 70;
  const LONG distance = std::abs(to.x - from.x);
  const Motion slide{distance > kShortSlide ? 8 : 5, 1.0F};
  const Motion fade{distance > kShortSlide ? 10 : 15, distance < kShortSlide ? 30.0F : 5.0F};
  WindowAnimation{PointAnimation{from, to, slide}, ValueAnimation{fromAlpha, toAlpha, fade}}.RunBlocking(window);
}

void AnimateWindowMoveFade2(IWkWin* window, POINT from, POINT to, BYTE fromAlpha, BYTE toAlpha) {
  WindowAnimation{PointAnimation{from, to, {10, 5.0F}}, ValueAnimation{fromAlpha, toAlpha, {20, 10.0F, 50ms}}}
      .RunBlocking(window);
}

void ShowWindowDropIn(IWkWin* window) {
  if (!window) return;
  constexpr BYTE kFaint = 20;
  constexpr LONG kDrop = 80;

  window->SetAlpha(kFaint);
  const POINT home = ReadValue(window, &IWkWin::GetPos);
  const POINT above{home.x, home.y - kDrop};
  window->SetPos(above.x, above.y);
  if (const HWND handle = GetWindowHandle(window)) {
    SetForegroundWindow(handle);
    ShowWindow(handle, SW_SHOW);
    UpdateWindow(handle);
  }
  WindowAnimation{PointAnimation{above, home, {1, 1.0F}}, ValueAnimation{kFaint, 255, {10, 0.0F}}, kUnpaced}
      .RunBlocking(window);
}
