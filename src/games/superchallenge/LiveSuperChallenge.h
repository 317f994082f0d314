#pragma once

#include "games/superchallenge/Interlude.h"
#include "games/superchallenge/Question.h"
#include "games/superchallenge/Results.h"
#include "shell/home/LiveScreens.h"

namespace Scripts::SuperChallenges {

// Takes the hub's events to the three live screens, but for those that come late or twice.
class LiveSuperChallenge : public QObject, public Homes::ILiveSuperChallenge {
 public:
  LiveSuperChallenge();

  void OpenInterlude(const Model::SuperChallengeInterlude& interlude) override;
  void OpenQuestion(const Model::TriviaQuizQuestion& question) override;
  void OpenResults(const Model::SuperChallenge& superChallenge) override;

  SuperChallenges::Interlude Interlude;
  SuperChallenges::Question Question;
  SuperChallenges::Results Results;

 private:
  void OnSuperChallengeUpdate();
  bool HasEnded() const { return _endedId == _entered.Id; }

  // The challenge that the user applied for. A failed fetch takes the hub's record, but not this one.
  Model::SuperChallenge _entered;
  std::optional<qint64> _endedId;
};

}  // namespace Scripts::SuperChallenges
