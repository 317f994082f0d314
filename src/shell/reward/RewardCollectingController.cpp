/*
 * Cuts a reward into icons, sends them off on clock timers and adds each value to the counter as
 * its icon lands. CollectItem schedules the first Spawn, which reschedules itself until nothing is
 * left, and each icon's own timer calls Land. The timers live in the Run, so dropping a Run
 * cancels them.
 */
#include "shell/reward/RewardCollectingController.h"

#include "backend/signin/UserDataManager.h"
#include "platform/Clock.h"
#include "shell/media/SoundManager.h"
#include "shell/reward/RewardTally.h"

namespace {

constexpr Duration kEmissionRate = 200ms;
constexpr std::chrono::milliseconds kFlight = 1s;
// Starts one emission step after the last icon, so a run ends 1.2s after it against a flight of
// 1s. A shorter sum would drop icons still in the air.
constexpr Duration kFinishWait = 1s;

// The largest batch that still makes ten icons; small amounts fly one by one.
int BatchFor(int quantity) {
  // 4501 flies as nine icons of 500 and one of 1, 4500 as 45 of 100, and 31 as three of 10 and one
  // of 1.
  for (const int batch : {500, 100}) {
    if (quantity > 9 * batch) return batch;
  }
  return quantity > 30 ? 10 : 1;
}

}  // namespace

RewardCollectingController::RewardCollectingController(RewardItemDisplayer::Type type)
    : Counter(type), Icons([](int value, int) {
        return QVariantMap{{"value", value}};
      }) {
  connect(&UserDataManager::Instance(), &UserDataManager::OnUpdate, this, [this] {
    // The wizard's tally is not part of the record.
    for (Run& run : _runs) run.IsCredited = RewardTally::Find() == nullptr;
  });
}

int RewardCollectingController::FlightMilliseconds() { return kFlight.count(); }

void RewardCollectingController::CollectItem(int quantity, Duration delay, Action onFinish) {
  _onFinish = std::move(onFinish);
  Counter.Refresh();
  // The timers hold a reference to this element, which a list keeps valid when other runs come or
  // go.
  Run& run = _runs.emplace_back();
  run.Left = quantity;
  run.Batch = BatchFor(quantity);
  run.Next = Clock::Instance().After(delay, [this, &run] { Spawn(run); });
}

void RewardCollectingController::Stop(bool eventFinish) {
  _runs.clear();
  Icons.Clear();
  if (eventFinish) Finish();
}

void RewardCollectingController::Spawn(Run& run) {
  if (run.Left <= 0) {
    run.Next = Clock::Instance().After(kFinishWait, [this, &run] {
      _runs.remove_if([&run](const Run& other) { return &other == &run; });
      Finish();
    });
    return;
  }
  const int value = std::min(run.Batch, run.Left);
  run.Left -= value;
  Icons.Append({value});
  run.Flights.push_back(Clock::Instance().After(kFlight, [this, &run, value] { Land(run, value); }));
  run.Next = Clock::Instance().After(kEmissionRate, [this, &run] { Spawn(run); });
}

void RewardCollectingController::Land(Run& run, int value) {
  run.Flights.pop_front();
  // Every flight is as long, so the one that lands is the oldest.
  Icons.RemoveIf([oldest = Icons.At(0)](const int& icon) { return &icon == oldest; });
  if (SoundManager& sound = SoundManager::Instance(); sound.IsSFXOn()) {
    const bool diamonds = Counter.ItemType == RewardItemDisplayer::Type::DIAMONDS;
    sound.PlaySoundSFX(diamonds ? SOUND_NAME::Collect_Diamonds : SOUND_NAME::Collect_Gold);
  }
  // A credited run still lands its icons with sound and signal, but counting them again would
  // double the reward.
  if (!run.IsCredited) Counter.AddItem(value);
  emit landed();
}

void RewardCollectingController::Finish() const {
  // A copy, since the action may start the next run.
  if (const Action finish = _onFinish) finish();
}
