// Lets a button act at most once in a given time.
#pragma once

#include <sharekit/clock.h>

#include <optional>

class Debounce {
 public:
  constexpr explicit Debounce(ZvClock::duration pause) : m_pause(pause) {}

  // A press that is refused does not prolong the pause.
  bool Accept() {
    if (SinceAccepted() < m_pause) return false;
    m_accepted = ZvClock::now();
    return true;
  }

  ZvClock::duration SinceAccepted() const {
    return m_accepted ? ZvClock::now() - *m_accepted : ZvClock::duration::max();
  }

 private:
  ZvClock::duration m_pause;
  std::optional<ZvClock::time_point> m_accepted;
};
