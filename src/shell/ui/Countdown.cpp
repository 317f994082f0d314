/*
 * Builds functions that give the time left and polls one of them on a timer. Because every tick
 * asks anew, late ticks do not add up to an error.
 */
#include "shell/ui/Countdown.h"

#include "backend/model/NetworkTime.h"
#include "platform/Clock.h"

Countdown::Remaining Countdown::For(Duration span) {
  // Kept as a difference: a span from the server may be too long to add to a date.
  return [span, start = Clock::Instance().Now()] { return span - (Clock::Instance().Now() - start); };
}

Countdown::Remaining Countdown::UntilOnDevice(Instant end) {
  return [end] { return end - Clock::Instance().Now(); };
}

Countdown::Remaining Countdown::UntilOnServer(Instant end) {
  return [end] { return end - NetworkTime::UtcNow(); };
}

void Countdown::Start(Remaining remaining, Show show, Action onZero, Duration interval) {
  if (show) show(remaining());
  _ticks = Clock::Instance().Every(
      interval, [this, remaining = std::move(remaining), show = std::move(show), onZero = std::move(onZero)] {
        const Duration left = remaining();
        const bool ended = left <= Duration::zero();
        // Stopped before the callbacks, so that a run they start on this countdown is not ended
        // here.
        if (ended) Stop();
        if (show) show(left);
        if (ended && onZero) onZero();
      });
}
