/*
 * Draws the remaining budget and, at 0 percent, counts down to the refill, after which onRefill
 * runs.
 */
#include "shell/home/Budget.h"

#include "shell/media/SoundManager.h"

namespace Scripts::Homes {

void Budget::RenderBudget(int remainingPercentage, Duration resetDelay, Action onRefill) {
  Percent = remainingPercentage;
  PercentText = QString::number(remainingPercentage) + "%";
  Renders = Renders + 1;
  TimerText = QString();
  // Stopped on every render, so a refill to 40 percent also ends the countdown begun at 0.
  _updateTimer.Stop();
  if (remainingPercentage != 0) return;
  _updateTimer.Start(
      Countdown::For(resetDelay), [this](Duration left) { TimerText = FormatTime(left); }, std::move(onRefill));
}

void Budget::SfxDrop() const {
  SoundManager& sound = SoundManager::Instance();
  if (sound.CurrentBgSound() == SOUND_NAME::BG_Home) sound.PlaySoundSFX(SOUND_NAME::Drop, 0.3);
}

}  // namespace Scripts::Homes
