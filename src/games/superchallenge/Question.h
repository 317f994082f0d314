#pragma once

#include "backend/model/Challenge.h"
#include "games/common/AnswerList.h"
#include "games/common/AnswerTimer.h"
#include "games/common/QuestionImage.h"
#include "games/superchallenge/TapGuard.h"
#include "shell/ui/Countdown.h"
#include "shell/ui/Screen.h"

namespace Scripts::SuperChallenges {

// The one question of a super challenge: first alone, then with greyed answers, then open to the fastest.
class Question : public Screen, public Service<Question> {
  Q_OBJECT
  QML_SCREEN

 public:
  enum class Stage { Loading, Reading, Preview, Answerable, Sent, Correct, Incorrect, TimeUp };
  Q_ENUM(Stage)

  VIEW_STATE(Stage, Shown)
  VIEW_STATE(QString, QuestionText)
  VIEW_STATE(QString, ChallengeTimerText)
  // Empty unless the tap guard blocks the player.
  VIEW_STATE(QString, ClickPreventText)
  // Once the question is over for everyone, so that an end that never comes does not hold the player here.
  VIEW_STATE(bool, CanLeave)
  VIEW_PART(RowModel, Answers)
  VIEW_PART(AnswerTimer, Timer)
  VIEW_PART(QuestionImage, Image)

 public:
  Question();

  static QString StopWatchFormat(Duration time, Model::SuperChallengeAnswerTimeRounding rounding);

  void Open(const Model::TriviaQuizQuestion& data, const Model::SuperChallenge& challenge);
  void Close() override;
  // An answer is pending or accepted, or the time is up.
  bool Locked() const { return IsOpen && Shown >= Stage::Sent; }

  Q_INVOKABLE void OnAnswerClick(int index);
  Q_INVOKABLE void PreventedClickArea_OnClick();

  AnswerList Answers;
  AnswerTimer Timer;
  QuestionImage Image;

 signals:
  void Opening();

 private:
  void Clear();
  void Begin(Duration timeout);
  void SetCountdownTimer(Duration timeout);
  void SendAnswer(qint64 answerId, Duration time);

  Model::SuperChallenge _superChallenge;
  std::optional<qint64> _questionId;
  // The answers have been open, whatever came after.
  bool _canAnswer = false;
  TapGuard _guard;
  Countdown _scTimer;
  Subscription _nextStage;
  Subscription _block;
  Subscription _request;
  Subscription _awake;
};

}  // namespace Scripts::SuperChallenges
