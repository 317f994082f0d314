/*
 * Keeps timers in a queue sorted by due time and runs those that are due. The derived clock
 * supplies the time, is told through OnNextDueChanged when the queue has changed, and calls
 * RunDueTimers.
 */
#include "platform/Clock.h"

#include <QPointer>

struct Clock::Timer {
  // Zero marks a timer that runs once.
  Duration Interval;
  Action Run;
  // Empty while the timer is not in the queue, which tells a cancellation that there is nothing to
  // erase.
  std::optional<Queue::iterator> Place;
};

void Clock::Post(const QObject* owner, Action action) {
  Post([alive = QPointer<const QObject>(owner), action = std::move(action)] {
    if (alive) action();
  });
}

Subscription Clock::After(Duration delay, Action action) {
  return Schedule(std::max(delay, Duration::zero()), Duration::zero(), std::move(action));
}

Subscription Clock::Every(Duration interval, Action action) { return Schedule(interval, interval, std::move(action)); }

Subscription Clock::Schedule(Duration delay, Duration interval, Action action) {
  const auto timer = std::make_shared<Timer>(Timer{interval, std::move(action)});
  Enqueue(timer, Monotonic() + delay);
  OnNextDueChanged();
  // Weak pointers let a subscription outlive both the clock and its timer; cancelling then does
  // nothing.
  return Subscription([weakQueue = std::weak_ptr(_queue), weakTimer = std::weak_ptr(timer)] {
    const auto queue = weakQueue.lock();
    const auto pending = weakTimer.lock();
    if (queue && pending && pending->Place) queue->erase(*std::exchange(pending->Place, std::nullopt));
  });
}

void Clock::Enqueue(const std::shared_ptr<Timer>& timer, Duration due) { timer->Place = _queue->emplace(due, timer); }

std::optional<Duration> Clock::NextDue() const {
  if (_queue->empty()) return std::nullopt;
  return _queue->begin()->first;
}

// A repeating timer keeps its rhythm: with interval 10, due at 100 and run at 127, it is next due
// at 127 + 10 - 27 % 10 = 130. That is always later than now, so it runs once per pass.
void Clock::RunDueTimers() {
  const Duration now = Monotonic();
  while (!_queue->empty() && _queue->begin()->first <= now) {
    // A copy, so the timer survives the erase and its own action.
    const auto [due, timer] = *_queue->begin();
    _queue->erase(_queue->begin());
    timer->Place.reset();
    // Ticks missed during a stall are skipped rather than delivered in a burst.
    if (timer->Interval > Duration::zero()) Enqueue(timer, now + timer->Interval - (now - due) % timer->Interval);
    // Last, because the action may cancel its own timer, which must be back in the queue to be
    // erased.
    timer->Run();
  }
  OnNextDueChanged();
}
