/*
 * Runs the base clock's due timers and posted actions through one QTimer, on that QTimer's thread.
 */
#pragma once

#include <QTimer>

#include "platform/Clock.h"

class SystemClock final : public Clock {
 public:
  SystemClock();

  Instant Now() const override;
  Duration Monotonic() const override;
  using Clock::Post;
  void Post(Action action) override;

 private:
  void OnNextDueChanged() override;

  QTimer _wakeUp;
};
