#pragma once

#include "shell/text/Formats.h"
#include "shell/ui/Countdown.h"
#include "shell/ui/ViewState.h"

namespace Scripts::Homes {

// A hive that shows how much of a shared budget is left and, once that is nothing, when it is refilled.
class Budget : public QObject {
  Q_OBJECT
  QML_SCREEN
  // Counts the renders, each of which plays the hive's animation anew. 0 while there has been no budget.
  VIEW_STATE(int, Renders)
  VIEW_STATE(int, Percent)
  VIEW_STATE(QString, PercentText)
  // Empty unless the refill is being counted down.
  VIEW_STATE(QString, TimerText)

 public:
  static QString FormatTime(Duration span) { return FormatTimeInHours(span); }

  void RenderBudget(int remainingPercentage, Duration resetDelay, Action onRefill);
  Q_INVOKABLE void SfxDrop() const;

 private:
  Countdown _updateTimer;
};

}  // namespace Scripts::Homes
