// The arithmetic of the window animations: where a moving value stands, and how the card is turned, after a given time.
#pragma once

#include <sharekit/clock.h>

// A steady speed plus a steady acceleration, both for one unit of time. It has no duration: it ends at its target.
struct Motion {
  int speed;
  float acceleration;
  ZvClock::duration timeUnit = 15ms;

  int DistanceAfter(ZvClock::duration elapsed) const;
};

template <class Value>
struct AnimationStep {
  Value current;
  bool stopped;
};

// Stops on reaching its target.
struct ValueAnimation {
  BYTE from, to;
  Motion motion;

  AnimationStep<BYTE> Step(ZvClock::duration elapsed) const;
};

// Both axes move at the same pace. It stops when each would have passed its target.
struct PointAnimation {
  POINT from, to;
  Motion motion;

  AnimationStep<POINT> Step(ZvClock::duration elapsed) const;
};

inline constexpr ZvClock::duration kFlipDuration = 600ms;

struct FlipPose {
  float degrees;
  float scale;
  bool showsBack;
};

// The front turns away to 80 degrees as it shrinks; the back comes in from 280 as it grows again.
FlipPose GetFlipPose(ZvClock::duration elapsed);
