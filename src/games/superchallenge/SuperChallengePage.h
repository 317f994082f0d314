#pragma once

#include "backend/model/Challenge.h"
#include "platform/Service.h"
#include "shell/ui/Countdown.h"
#include "shell/ui/InfoPage.h"

namespace Scripts::SuperChallenges {

// The coming super challenge, and the way to apply for it.
class SuperChallengePage : public Screen, public Service<SuperChallengePage> {
  Q_OBJECT
  QML_SCREEN

 public:
  enum class State { Wait, Apply, Applied, Limit, Start };
  Q_ENUM(State)

  VIEW_STATE(State, Shown)
  VIEW_STATE(bool, UserApplied)
  VIEW_STATE(bool, IsFull)
  VIEW_STATE(QString, Participants)
  VIEW_STATE(QString, StakeText)
  VIEW_STATE(QString, AwardText)
  VIEW_STATE(QString, TimerText)

 public:
  SuperChallengePage();

  void Open(bool load = true);
  Q_INVOKABLE void Apply_OnClick();
  Q_INVOKABLE void Info_OnClick() { _infoPopup.Open(); }

 private:
  void OnHidden() override;
  void OnSuperChallengeUpdate();
  void ApplyForChallenge(qint64 challengeId);

  InfoPage _infoPopup{"super_ch_info", "bird"};
  // The challenge whose stake is on its way, until the hub has fetched it again.
  std::optional<qint64> _stakedOn;
  Countdown _updateSuperTimer;
  Subscription _awake;
};

}  // namespace Scripts::SuperChallenges
