/*
 * Fetches the prize and turns it into a scene, with Shown as the state that decides what the user
 * may do. Open starts the request, and OnPrize picks the jackpot, the wheel or no staging at all.
 * The wheel does not decide the prize: its weights are set so that it must stop on the value
 * already received. A staged prize is announced through OnFinishEvent after a short wait.
 */
#include "games/adquiz/AdQuizPrice.h"

#include <QRandomGenerator>

#include "backend/api/Api.h"
#include "shell/app/App.h"
#include "shell/home/Home.h"
#include "shell/media/SoundManager.h"

namespace {

constexpr Duration kJackpotWaitTime = 6s;
constexpr Duration kStoppedWaitTime = 2s;
constexpr int kWinningWeight = 2000;
constexpr int kNoPrizeStatus = 403;

// Only slices that show the won value get a weight. With values 10, 50, 10 and a prize of 10 the
// weights are 2000, 0, 2000, so either 10 may come up. If no value matches, all weights are 0 and
// CanSpin refuses the wheel.
std::vector<SpinWheel::Slice> SlicesOf(const AdQuizPrice::Profit& profit) {
  std::vector<SpinWheel::Slice> slices;
  slices.reserve(profit.DisplayValues.size());
  for (const int value : profit.DisplayValues) {
    slices.push_back({App::ToEngineeringNotation(value, true), value == profit.Value ? kWinningWeight : 0});
  }
  return slices;
}

}  // namespace

AdQuizPrice::AdQuizPrice() : Screen("Adquiz/AdQuizPriceView", Look::Page) {}

void AdQuizPrice::Open() {
  // The prize of a quiz that was left must not go to this one.
  _wait.Dispose();
  const auto& giveaway = Scripts::Homes::Home::Instance().Giveaway();
  GiveawayInfo = giveaway ? "x" + QString::number(giveaway->Multiplier) : QString();
  Shown = Step::Waiting;
  Show();
  _request = Api::Instance().GetAdQuizProfit().Subscribe([this](const Profit& profit) { OnPrize(profit); },
                                                         [this](const Failure& failure) { OnNoPrize(failure); });
}

void AdQuizPrice::OnPrize(const Profit& profit) {
  using Type = Scripts::Model::AdQuizParticipationProfitType;
  _data = profit;
  ProfitText = App::ToEngineeringNotation(profit.Value, true);
  Wheel.SetSlices(SlicesOf(profit));
  if (profit.Type == Type::JACKPOT) {
    JackpotInfoText = App::T("spin_wheel_jackpot_info", "", {{"profit", ProfitText.value()}});
    Shown = Step::Jackpot;
    SoundManager::Instance().PlaySoundSFX(SOUND_NAME::Achievements);
    FinishAfter(kJackpotWaitTime);
  } else if (profit.Type == Type::WHEEL_OF_FORTUNE && Wheel.CanSpin()) {
    Shown = Step::Ready;
  } else {
    // No staging is better than one that shows another prize.
    emit OnFinishEvent(_data);
  }
}

void AdQuizPrice::OnNoPrize(const Failure& failure) {
  Close();
  // This status still lets the quiz start, without a prize. After other failures no finish is
  // announced.
  if (failure.StatusCode() == kNoPrizeStatus) {
    emit OnFinishEvent(std::nullopt);
  } else {
    ShowFailure(failure);
  }
}

void AdQuizPrice::Spin_OnClick() {
  if (!IsOpen || Shown != Step::Ready) return;
  // Set before the wheel starts, so a second tap fails the check above.
  Shown = Step::Spinning;
  QRandomGenerator& random = *QRandomGenerator::global();
  // The upper bounds are exclusive: 3 to 6 full turns at 200 to 399 degrees a second.
  Wheel.Spin(random.bounded(3, 7), random.bounded(200, 400), [this] {
    Shown = Step::Stopped;
    FinishAfter(kStoppedWaitTime);
  });
}

void AdQuizPrice::FinishAfter(Duration wait) {
  _wait = Clock::Instance().After(wait, [this] { emit OnFinishEvent(_data); });
}

void AdQuizPrice::Close_OnClick() {
  // Closing halts the wheel, and a halted wheel never runs its callback, so closing during a spin
  // would lose the announcement of the prize.
  if (Shown != Step::Spinning && Shown != Step::Stopped) Close();
}

void AdQuizPrice::Close() {
  _request.Dispose();
  Wheel.Halt();
  Hide();
}
