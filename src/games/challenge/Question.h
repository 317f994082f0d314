#pragma once

#include "backend/model/Challenge.h"
#include "games/common/AnswerList.h"
#include "games/common/AnswerTimer.h"
#include "games/common/BearCircle.h"
#include "games/common/QuestionImage.h"
#include "shell/ui/Screen.h"

namespace Scripts::Challenges {

// Plays one challenge: pays the stake, times the answer, allows one swap and goes on to the result.
class Question : public Screen, public Service<Question> {
  Q_OBJECT
  QML_SCREEN

 public:
  // Taps count only while Playing. Turning is the animation between a swap's reply and its question.
  enum class Stage { Loading, Playing, Swapping, Turning, Answered };
  Q_ENUM(Stage)

  VIEW_STATE(Stage, Shown)
  VIEW_STATE(QString, QuestionText)
  VIEW_STATE(bool, SwapperBtn)
  VIEW_STATE(bool, HasSwapped)
  // After a failed answer no timeout follows, so a server that keeps refusing must not hold the player here.
  VIEW_STATE(bool, CanLeave)
  VIEW_PART(RowModel, Answers)
  VIEW_PART(AnswerTimer, Timer)
  VIEW_PART(QuestionImage, Image)
  VIEW_PART(Scripts::BearCircle, Bear)

 public:
  Question();

  void Open(const Model::ChallengeTypeParticipation& type);

  Q_INVOKABLE void OnAnswerClick(int index);
  Q_INVOKABLE void ReplaceQuestion_OnClick();
  // The view calls this at the moment the card turns.
  Q_INVOKABLE void SwapQuestionAnimator();

  AnswerList Answers;
  AnswerTimer Timer;
  QuestionImage Image;
  BearCircle Bear;

 private:
  void OnHidden() override;
  void Clear();
  void Render();
  bool IsPlaying() const { return Shown == Stage::Playing && !Timer.IsOver(); }
  void SendAnswer(qint64 answerId, Duration time);
  void Finish();
  void ResultsWithAds(const Model::Challenge& challenge);

  Model::Challenge _challenge;
  Subscription _request;
  Subscription _resultDelay;
  Subscription _awake;
};

}  // namespace Scripts::Challenges
