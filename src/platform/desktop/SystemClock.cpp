#include "platform/desktop/SystemClock.h"

using namespace std::chrono;

SystemClock::SystemClock() {
  _wakeUp.setSingleShot(true);
  _wakeUp.setTimerType(Qt::PreciseTimer);
  _wakeUp.callOnTimeout([this] { RunDueTimers(); });
}

Instant SystemClock::Now() const { return floor<Duration>(system_clock::now()); }

Duration SystemClock::Monotonic() const { return floor<Duration>(steady_clock::now().time_since_epoch()); }

void SystemClock::Post(Action action) { QMetaObject::invokeMethod(&_wakeUp, std::move(action), Qt::QueuedConnection); }

void SystemClock::OnNextDueChanged() {
  // A QTimer holds 32 bits of milliseconds; a longer wait simply wakes up early and waits again.
  if (const auto due = NextDue())
    _wakeUp.start(std::clamp<milliseconds>(ceil<milliseconds>(*due - Monotonic()), 0ms, 1h));
}
