#include "framework/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kMaxTurn = 80;
constexpr float kMaxShrink = 0.2F;
// Further than any target, and safe to add to a coordinate when a step comes very late.
constexpr float kFarAway = 1e8F;

int Truncate(float distance) { return static_cast<int>(std::min(distance, kFarAway)); }

float Ratio(ZvClock::duration part, ZvClock::duration whole) {
  return static_cast<float>(part.count()) / static_cast<float>(whole.count());
}

LONG Advance(LONG from, LONG to, LONG distance) { return from + std::clamp(to - from, -distance, distance); }

bool HasPassed(LONG from, LONG to, LONG distance) { return from == to || distance > std::abs(to - from); }

}  // namespace

int Motion::DistanceAfter(ZvClock::duration elapsed) const {
  const float t = Ratio(elapsed, timeUnit);
  return Truncate(static_cast<float>(speed) * t) + Truncate(0.5F * acceleration * t * t);
}

AnimationStep<BYTE> ValueAnimation::Step(ZvClock::duration elapsed) const {
  const auto current = static_cast<BYTE>(Advance(from, to, motion.DistanceAfter(elapsed)));
  return {current, current == to};
}

AnimationStep<POINT> PointAnimation::Step(ZvClock::duration elapsed) const {
  const int distance = motion.DistanceAfter(elapsed);
  return {{Advance(from.x, to.x, distance), Advance(from.y, to.y, distance)},
          HasPassed(from.x, to.x, distance) && HasPassed(from.y, to.y, distance)};
}

FlipPose GetFlipPose(ZvClock::duration elapsed) {
  const bool showsBack = elapsed > kFlipDuration / 2;
  // 0 at both ends and 1 in the middle, where the card is seen nearly edge on.
  const float away = 1 - std::abs(std::cos(Ratio(elapsed, kFlipDuration) * std::numbers::pi_v<float>));
  return {showsBack ? 360 - kMaxTurn * away : kMaxTurn * away, 1 - kMaxShrink * away, showsBack};
}
