#include "framework/motion.h"
#include "framework/panel_flip.h"
#include "framework/window_animation.h"
#include "support/stage.h"

namespace {

TEST(Motion, TruncatesSpeedAndAccelerationApartAndStopsAtTheTarget) {
  const ValueAnimation fade{200, 20, {1, 0.49F}};
  EXPECT_EQ(fade.Step(0ms).current, 200);
  EXPECT_EQ(fade.Step(85ms).current, 200 - 5 - 7);  // 5.67 and 7.87
  EXPECT_FALSE(fade.Step(85ms).stopped);
  EXPECT_EQ(fade.Step(24h).current, 20);
  EXPECT_TRUE(fade.Step(24h).stopped);
  EXPECT_TRUE((ValueAnimation{7, 7, {1, 0}}.Step(0ms).stopped));
}

TEST(Motion, APointStopsOneStepAfterItsLongerAxisHasArrived) {
  const PointAnimation slide{{0, 100}, {10, 70}, {10, 0}};
  const auto arrived = slide.Step(45ms);
  EXPECT_EQ(slide.Step(30ms).current.x, 10);
  EXPECT_EQ(slide.Step(30ms).current.y, 80);
  EXPECT_EQ(arrived.current.y, 70);
  EXPECT_FALSE(arrived.stopped);
  EXPECT_TRUE(slide.Step(60ms).stopped);
}

TEST(Motion, TheCardShowsItsBackJustAfterHalfTime) {
  const std::pair<ZvClock::duration, FlipPose> poses[] = {
      {0ms, {0, 1, false}},          {200ms, {40, 0.9F, false}}, {300ms, {80, 0.8F, false}},
      {301ms, {280.4F, 0.8F, true}}, {400ms, {320, 0.9F, true}}, {600ms, {360, 1, true}},
  };
  for (const auto& [time, expected] : poses) {
    const FlipPose pose = GetFlipPose(time);
    EXPECT_NEAR(pose.degrees, expected.degrees, 0.1) << time.count();
    EXPECT_NEAR(pose.scale, expected.scale, 0.002) << time.count();
    EXPECT_EQ(pose.showsBack, expected.showsBack) << time.count();
  }
}

class Animation : public Stage {
 protected:
  bool IsInFlipMode() const { return ReadValue(CComQIPtr<IWkFlipHost>(m_window), &IWkFlipHost::GetFlipMode); }

  TestClock m_clock;
};

TEST_F(Animation, ASlideEndsAtItsTargetAndADropWhereTheWindowWas) {
  AnimateWindowMoveFade(m_panel, {70, 0}, {0, 5}, 0, 255);
  EXPECT_EQ(ReadValue(m_panel, &IWkWin::GetPos).x, 0);
  EXPECT_EQ(ReadValue(m_panel, &IWkWin::GetPos).y, 5);

  m_clock.SetStepPerRead(20ms);
  m_window->SetPos(100, 200);
  ShowWindowDropIn(m_window);
  EXPECT_EQ(ReadValue(m_window, &IWkWin::GetPos).y, 200);
}

TEST_F(Animation, AFlipSwapsThePanelsAndGivesTheFlipModeBack) {
  const auto front = m_panel, back = Add(m_window, L"Back", {0, 0, 388, 302});
  HideControl(back);
  std::optional<PanelFlipAnimation> flip(std::in_place);
  flip->SetPanels(front, back);
  EXPECT_FALSE(flip->Start(nullptr, FlipDirection::Forward));

  const auto turn = [&] {
    m_clock.SetStepPerRead(100ms);
    EXPECT_TRUE(flip->Start(m_window, FlipDirection::Backward));
    m_clock.SetStepPerRead(0ms);
    EXPECT_TRUE(IsInFlipMode());
  };
  turn();
  EXPECT_TRUE(IsControlShown(back));
  EXPECT_FALSE(IsControlShown(front));
  m_clock.Advance(11s);
  EXPECT_FALSE(IsInFlipMode());

  turn();
  turn();
  flip.reset();
  EXPECT_FALSE(IsInFlipMode());
}

}  // namespace
