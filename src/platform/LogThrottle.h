#pragma once

#include <optional>

#include "platform/Clock.h"

// Tells of something that repeats at most once a second, with how many times it came since the last line, so that a
// peer that repeats it without end cannot fill the log.
class LogThrottle {
 public:
  // Calls `tell` with the count since the last line (1 at the first), when a line is due.
  template <class Tell>
  void Count(Tell&& tell) {
    ++_count;
    const Duration now = Clock::Instance().Monotonic();
    if (_toldAt && now - *_toldAt < kInterval) return;
    tell(_count);
    _count = 0;
    _toldAt = now;
  }

 private:
  static constexpr Duration kInterval = 1s;

  int _count = 0;
  std::optional<Duration> _toldAt;
};
