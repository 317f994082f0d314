#pragma once

#include "platform/Subscription.h"
#include "platform/Time.h"

// Counts down to a moment. Starting it again, or destroying it, ends the run before.
class Countdown {
 public:
  using Remaining = std::function<Duration()>;
  using Show = std::function<void(Duration remaining)>;

  // On the device's clock.
  static Remaining For(Duration span);
  static Remaining UntilOnDevice(Instant end);
  // On the server-corrected clock.
  static Remaining UntilOnServer(Instant end);

  // Shows the time left now and at every tick. The first tick with nothing left ends the run and calls onZero, so
  // onZero never runs inside this call. Either callback may be empty.
  void Start(Remaining remaining, Show show, Action onZero = {}, Duration interval = 1s);
  void Stop() { _ticks.Dispose(); }

 private:
  Subscription _ticks;
};
