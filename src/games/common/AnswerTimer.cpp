/*
 * Times an answer with a stopwatch, redraws it on each frame and ends it with a separate deadline.
 * Stop and Resume drop and renew both subscriptions, while the stopwatch keeps the time already
 * used.
 */
#include "games/common/AnswerTimer.h"

#include "shell/media/SoundManager.h"

namespace {

constexpr Duration kUrgentSpan = 5s;

}  // namespace

QString FormatAnswerTime(Duration time, int digits) {
  const Duration span = std::chrono::abs(time);
  // Padding keeps the leading zeros: 72.0456 s has the micros "045600" and gives "12.04", where
  // the bare number would give "12.45".
  const QString micros = QString::number(span % 1s / 1us).rightJustified(6, '0');
  return QString::number(span % 1min / 1s) + '.' + micros.left(digits);
}

void AnswerTimer::Start(Duration timeout, int digits, Action onTimeUp) {
  Reset();
  _timeout = std::max(timeout, Duration::zero());
  _digits = digits;
  _onTimeUp = std::move(onTimeUp);
  Draw();
  Resume();
}

Duration AnswerTimer::Stop() {
  _stopwatch.Stop();
  _frames.Dispose();
  _deadline.Dispose();
  Draw();
  return _stopwatch.Elapsed();
}

void AnswerTimer::Resume() {
  _stopwatch.Start();
  _frames = Clock::Instance().EveryFrame([this] { Tick(); });
  // Only the rest is waited for: with 8 of 20 seconds used, the deadline is 12 seconds away.
  _deadline = Clock::Instance().After(_timeout - _stopwatch.Elapsed(), [this] {
    Stop();
    Tick();
    // The action is taken out of the member before it runs, so it can hand Start a new one.
    std::exchange(_onTimeUp, nullptr)();
  });
}

void AnswerTimer::Reset() {
  _frames.Dispose();
  _deadline.Dispose();
  _stopwatch.Reset();
  _second = 0;
  Text = QString();
  Fill = 0;
  Urgent = false;
}

void AnswerTimer::Draw() {
  const Duration elapsed = std::min(_stopwatch.Elapsed(), _timeout);
  Text = FormatAnswerTime(elapsed, _digits);
  // A timeout of zero takes the second branch, which avoids dividing by zero.
  Fill = elapsed < _timeout ? TotalSeconds(elapsed) / TotalSeconds(_timeout) : 1;
  Urgent = _timeout - elapsed < kUrgentSpan;
}

void AnswerTimer::Tick() {
  Draw();
  const qint64 second = _stopwatch.Elapsed() / 1s;
  // The exchange comes before the test of Urgent, so the second is tracked all along and the sound
  // plays once for each new second, not on every frame.
  if (std::exchange(_second, second) != second && Urgent) SoundManager::Instance().PlaySoundSFX(SOUND_NAME::Timer);
}
