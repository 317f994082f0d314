#pragma once

#include <list>

#include "platform/Subscription.h"
#include "platform/Time.h"
#include "shell/reward/RewardItemDisplayer.h"
#include "shell/ui/Rows.h"

// Flies a reward that the server has credited into a counter, icon by icon. It counts the same without a view.
//
// In the screen:  VIEW_PART(RewardCollectingController, CollectingTokens)
//                 RewardCollectingController CollectingTokens;
//                 CollectingTokens.CollectItem(award, 0s, [this] { Next(); });
// In its view:    import Tovrik.Reward
//                 actions: RewardCounter { reward: root.page.CollectingTokens; from: award; stage: root }
class RewardCollectingController : public QObject {
  Q_OBJECT
  QML_SCREEN
  Q_PROPERTY(int FlightMilliseconds READ FlightMilliseconds CONSTANT FINAL)
  VIEW_PART(RewardItemDisplayer, Counter)
  // The values of the icons in the air, oldest first.
  VIEW_PART(RowModel, Icons)

 public:
  explicit RewardCollectingController(RewardItemDisplayer::Type type = RewardItemDisplayer::Type::TOKENS);

  // The finish action runs once the last icon has landed. A run that is still going is not stopped, and ends with this
  // action in place of its own.
  void CollectItem(int quantity, Duration delay = {}, Action onFinish = {});
  // Drops the icons that have not landed, uncounted.
  void Stop(bool eventFinish);

  static int FlightMilliseconds();

  RewardItemDisplayer Counter;
  Rows<int> Icons;

 signals:
  void landed();

 private:
  struct Run {
    int Left = 0;
    int Batch = 1;
    // The user has been fetched since the run began, so the balance holds the whole reward already.
    bool IsCredited = false;
    Subscription Next;
    std::list<Subscription> Flights;
  };

  void Spawn(Run& run);
  void Land(Run& run, int value);
  void Finish() const;

  std::list<Run> _runs;
  Action _onFinish;
};
