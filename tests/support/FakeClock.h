#pragma once

#include <deque>
#include <mutex>

#include "platform/Clock.h"

// Time stands still until the test moves it.
class FakeClock final : public Clock {
 public:
  Instant Now() const override { return _origin + _elapsed; }
  Duration Monotonic() const override { return _elapsed; }

  using Clock::Post;
  void Post(Action action) override {
    const std::scoped_lock lock(_mutex);
    _posted.push_back(std::move(action));
  }

  // Runs what is posted and every timer that falls due on the way, each at its own moment.
  void Advance(Duration span = {}) {
    const Duration end = _elapsed + span;
    for (RunPosted(); NextDue().value_or(Duration::max()) <= end; RunPosted()) {
      _elapsed = std::max(_elapsed, *NextDue());
      RunDueTimers();
    }
    _elapsed = end;
  }

  // The user changes the device's clock.
  void ShiftDeviceClock(Duration by) { _origin += by; }

 private:
  Action TakePosted() {
    const std::scoped_lock lock(_mutex);
    if (_posted.empty()) return nullptr;
    Action action = std::move(_posted.front());
    _posted.pop_front();
    return action;
  }

  void RunPosted() {
    while (const Action action = TakePosted()) action();
  }

  Instant _origin = std::chrono::sys_days(std::chrono::year(2026) / 3 / 7) + 12h;
  Duration _elapsed{};
  std::mutex _mutex;
  std::deque<Action> _posted;
};
