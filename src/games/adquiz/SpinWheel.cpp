/*
 * Draws the result first and then animates towards it. Spin works out the final angle and the
 * duration, and a callback on each frame moves the wheel through TurnTo until the time is up. Halt
 * drops that callback, and with it the onStopped of an unfinished spin.
 */
#include "games/adquiz/SpinWheel.h"

#include <QRandomGenerator>
#include <cmath>
#include <random>

#include "platform/Clock.h"
#include "shell/media/SoundManager.h"

namespace {

constexpr double kTurn = 360;
// How far from a slice's middle the pointer may rest, in slices: never so near an edge as to leave doubt.
constexpr double kScatter = 0.3;
constexpr double kRunOutSeconds = 1.5;

}  // namespace

SpinWheel::SpinWheel() : Slices([](const Slice& slice, int) { return QVariantMap{{"text", slice.Text}}; }) {}

void SpinWheel::SetSlices(std::vector<Slice> slices) {
  Halt();
  Angle = 0;
  UnderPointer = 0;
  Slices.Set(std::move(slices));
}

bool SpinWheel::CanSpin() const {
  return std::ranges::any_of(Slices.Records(), [](const Slice& slice) { return slice.Weight > 0; });
}

int SpinWheel::Draw() const {
  std::vector<int> weights;
  std::ranges::transform(Slices.Records(), std::back_inserter(weights), &Slice::Weight);
  // Gives an index with a chance in proportion to its weight, so a slice of weight 0 is never
  // drawn.
  return std::discrete_distribution(weights.begin(), weights.end())(*QRandomGenerator::global());
}

void SpinWheel::Spin(int fullTurns, double speed, Action onStopped) {
  if (!CanSpin()) return;
  const double place = Draw() + QRandomGenerator::global()->bounded(2 * kScatter) - kScatter;
  // The wheel turns clockwise, so a later slice needs a smaller turn. With 8 slices, place 2 and 3
  // full turns the end is 360 * (4 - 0.25) = 1350 degrees.
  const double end = kTurn * (fullTurns + 1 - place / Slices.Count);
  // Those 1350 degrees at a speed of 300 take 2.25 + 1.5 = 3.75 seconds.
  const double seconds = end / (2 * speed) + kRunOutSeconds;
  const Duration start = Clock::Instance().Monotonic();
  _frames = Clock::Instance().EveryFrame([this, end, seconds, start, onStopped = std::move(onStopped)] {
    const double left = std::max(0.0, 1 - TotalSeconds(Clock::Instance().Monotonic() - start) / seconds);
    // The cube makes the wheel start fast and run out slowly: at half the time it has covered
    // 87.5% of the way.
    TurnTo(end * (1 - std::pow(left, 3)));
    if (left > 0) return;
    Halt();
    SoundManager::Instance().PlaySoundSFX(SOUND_NAME::SpinDone);
    onStopped();
  });
}

void SpinWheel::TurnTo(double angle) {
  Angle = angle;
  const int count = Slices.Count;
  const int passed = static_cast<int>(std::lround(angle / kTurn * count) % count);
  // At 1350 degrees 30 slices have passed, which leaves 6 after the modulo, and 8 - 6 = 2 is the
  // slice drawn. The last modulo turns 8 back into 0.
  const int slice = (count - passed) % count;
  if (slice != UnderPointer) SoundManager::Instance().PlaySoundSFX(SOUND_NAME::SpinBeep);
  UnderPointer = slice;
}
