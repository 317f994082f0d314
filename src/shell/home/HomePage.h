#pragma once

#include "shell/home/Budget.h"
#include "shell/ui/Screen.h"

namespace Scripts::Homes {

// The page of the video quiz: how many videos are left, the wait for more, the giveaway and the hive.
class HomePage : public Screen {
  Q_OBJECT
  QML_SCREEN

 public:
  enum class Level { Green, Orange, Red };
  Q_ENUM(Level)

  // Counts the redraws, each of which lets the meter fall anew.
  VIEW_STATE(int, Redraws)
  // The share of plays left, from 0 to 1.
  VIEW_STATE(double, VideoViews)
  VIEW_STATE(Level, VideoViewsFill)
  VIEW_STATE(bool, CanPlay)
  VIEW_STATE(bool, TutorialPointer)
  VIEW_STATE(QString, TimerText)
  VIEW_STATE(QString, CanPlayText)
  // Both are empty without a giveaway.
  VIEW_STATE(QString, GiveawayMultiplierText)
  VIEW_STATE(QString, GiveawayInfoText)
  VIEW_PART(Scripts::Homes::Budget, Hive)

 public:
  HomePage();

  static QString FormatTime(Duration span) { return FormatTimeWithDays(span); }

  Q_INVOKABLE void PlayVideo_OnClick() { emit PlayVideoRequested(); }

  Budget Hive;

 signals:
  void PlayVideoRequested();

 private:
  void OnShown() override;
  void UpdateData();
  void UpdateGiveaway();
  void RenderBudget();

  Countdown _updateTimer;
  Countdown _giveawayTimer;
};

}  // namespace Scripts::Homes
