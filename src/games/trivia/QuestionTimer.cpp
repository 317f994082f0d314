/*
 * Counts down to a server deadline every 100 ms and publishes the number, the filled share and the
 * red state. Start replaces a running countdown, draws at once and ends there if no time is left.
 */
#include "games/trivia/QuestionTimer.h"

namespace Scripts::TriviaQuizzes {
namespace {

constexpr Duration kTick = 100ms;
constexpr Duration kLastSeconds = 5s;

}  // namespace

void QuestionTimer::Start(Instant deadline) {
  Stop();
  const auto remaining = Countdown::UntilOnServer(deadline);
  const Duration total = remaining();
  Draw(total, total);
  if (total <= Duration::zero()) return;
  const auto tick = [this, total](Duration left) {
    const QString before = Text;
    Draw(left, total);
    if (IsRed && Text.value() != before) emit Beat();
  };
  _countdown.Start(
      remaining, tick, [this] { emit Ended(); }, kTick);
}

void QuestionTimer::Draw(Duration left, Duration total) {
  const bool isOver = left <= Duration::zero();
  // Rounding up makes 4.2 s read 5, so 0 appears only when the time is over.
  Text = QString::number(isOver ? 0 : std::chrono::ceil<std::chrono::seconds>(left).count());
  Fill = isOver ? 0 : TotalSeconds(left) / TotalSeconds(total);
  IsRed = left < kLastSeconds;
}

}  // namespace Scripts::TriviaQuizzes
