/*
 * Offers the view three tile states and two countdown texts, and passes clicks on as signals. The
 * click handlers read the same states that the view shows, so a tile without data requests
 * nothing.
 */
#pragma once

#include "shell/ui/Countdown.h"
#include "shell/ui/Screen.h"

namespace Scripts::Homes {

// The tiles of the live quiz, the super challenge and the 1-on-1 challenges.
class GamePage : public Screen {
  Q_OBJECT
  QML_SCREEN

 public:
  // Limit is set for the super challenge alone, when its places are taken and the user has not
  // applied.
  enum class Tile { NoData, Play, Applied, Limit };
  Q_ENUM(Tile)

  VIEW_STATE(Tile, Quiz)
  VIEW_STATE(QString, QuizTimer)
  VIEW_STATE(Tile, SuperChallenge)
  VIEW_STATE(QString, SuperChallengeTimer)
  VIEW_STATE(Tile, Challenge)

 public:
  GamePage();

  Q_INVOKABLE void TriviaQuiz_OnClick();
  Q_INVOKABLE void SuperChallenge_OnClick();
  Q_INVOKABLE void Challenge_OnClick();
  Q_INVOKABLE void Rankings_OnClick() { emit RankingsRequested(); }

 signals:
  void QuizRequested();
  void SuperChallengeRequested();
  void ChallengesRequested();
  void RankingsRequested();

 private:
  void OnShown() override;
  void OnUpdateQuiz();
  void OnSuperChallengeUpdate();

  Countdown _updateQuizTimer;
  Countdown _updateSuperTimer;
};

}  // namespace Scripts::Homes
