#pragma once

#include <QObject>
#include <map>
#include <memory>

#include "platform/Service.h"
#include "platform/Subscription.h"
#include "platform/Time.h"

// The one source of time, the scheduler and the main-thread dispatcher. Every action runs on the main thread.
class Clock : public Service<Clock> {
 public:
  static constexpr Duration kFrame = Duration(1s) / 60;

  virtual ~Clock() = default;

  // The device's wall clock, which the user can change.
  virtual Instant Now() const = 0;
  // Never jumps; for stopwatches.
  virtual Duration Monotonic() const = 0;

  // Runs the action at the next pass, in order and never inside this call. The only operation safe on any thread.
  virtual void Post(Action action) = 0;
  // The same, dropped if the owner is gone by then.
  void Post(const QObject* owner, Action action);

  Subscription After(Duration delay, Action action);
  // The first run comes after one interval.
  Subscription Every(Duration interval, Action action);
  Subscription EveryFrame(Action action) { return Every(kFrame, std::move(action)); }

 protected:
  // The monotonic time at which RunDueTimers has work next.
  std::optional<Duration> NextDue() const;
  void RunDueTimers();
  virtual void OnNextDueChanged() {}

 private:
  struct Timer;
  using Queue = std::multimap<Duration, std::shared_ptr<Timer>>;

  Subscription Schedule(Duration delay, Duration interval, Action action);
  void Enqueue(const std::shared_ptr<Timer>& timer, Duration due);

  std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
};
