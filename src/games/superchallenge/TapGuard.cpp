#include "games/superchallenge/TapGuard.h"

#include <QDebug>

namespace Scripts::SuperChallenges {

bool TapGuard::Trips(Instant now) {
  const Duration age = now - _windowStart;
  qDebug("Tap guard: %g s, %d taps", TotalSeconds(age), _taps);
  // A clock that was set back must not keep the window open.
  if (std::chrono::abs(age) > ClickPreventInterval) {
    _windowStart = now;
    _taps = 0;
  }
  if (++_taps <= ClickPreventLimit) return false;
  _windowStart = now;
  _taps = 0;
  return true;
}

}  // namespace Scripts::SuperChallenges
