#pragma once

#include "backend/model/AdQuiz.h"
#include "games/common/BearCircle.h"
#include "shell/reward/RewardCollectingController.h"
#include "shell/ui/Countdown.h"

// The verdict on an answer, shown inside the question screen: it pays out, or offers a retry or the wait for one.
class VideoResultPopup : public QObject {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(bool, IsCorrect)
  VIEW_STATE(QString, DescriptionText)
  // What was won, or what a retry can still win.
  VIEW_STATE(QString, AwardText)
  VIEW_STATE(bool, CanRetry)
  VIEW_STATE(bool, OffersSurvey)
  // One mark for each wrong answer allowed, the used ones in red, and the same in words. Empty without a limit.
  VIEW_STATE(QString, IncorrectAnswersText)
  VIEW_STATE(QString, IncorrectCountText)
  // The wait after the last wrong answer allowed. Empty while the user may play.
  VIEW_STATE(QString, IncorrectTimerText)
  VIEW_PART(RewardCollectingController, CollectingTokens)

 public:
  explicit VideoResultPopup(Scripts::BearCircle& bear) : _bear(bear) {}

  static QString FormatTime(Duration span);

  void Open(const Scripts::Model::AdQuiz& adQuiz, const Scripts::Model::AdQuizQuestion& question,
            const Scripts::Model::AdQuizParticipation& answerData);
  // Ends the wait and the flying tokens.
  void Stop();

  Q_INVOKABLE void Retry_OnClick();
  Q_INVOKABLE void PlayNext_OnClick() { emit NextRequested(); }
  Q_INVOKABLE void Survey_OnClick();

  RewardCollectingController CollectingTokens;

 signals:
  void RetryRequested(const Scripts::Model::AdQuiz& adQuiz, const Scripts::Model::AdQuizQuestion& question);
  void NextRequested();
  void SurveyRequested(const Scripts::Model::AdQuiz& adQuiz, const Scripts::Model::AdQuizParticipation& participation);

 private:
  void ShowCorrect();
  void ShowIncorrect();
  void ShowLimit(const Scripts::Model::AdQuizParticipationRateLimit& limit);
  void HideLimit();

  Scripts::BearCircle& _bear;
  Scripts::Model::AdQuiz _adQuiz;
  Scripts::Model::AdQuizQuestion _question;
  Scripts::Model::AdQuizParticipation _answerData;
  Countdown _updateTimer;
};
