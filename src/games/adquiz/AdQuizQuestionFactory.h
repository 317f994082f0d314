#pragma once

#include "games/adquiz/VideoQuestion.h"
#include "games/adquiz/VideoResultPopup.h"

// The one question of an ad quiz, and then its result. Without a video the answers form a grid and time runs.
class AdQuizQuestionFactory : public VideoQuestion, public Service<AdQuizQuestionFactory> {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(bool, IsGrid)
  // Empty until the countdown starts.
  VIEW_STATE(QString, TimerText)
  VIEW_STATE(double, TimerFill)
  VIEW_STATE(bool, IsUrgent)
  VIEW_PART(VideoResultPopup, ResultPopup)

 public:
  AdQuizQuestionFactory() : VideoQuestion("Adquiz/AdQuizQuestionView") {}

  // Without a question it fetches the quiz's next one.
  void Open(const AdQuiz& adQuiz, const std::optional<AdQuizQuestion>& question);
  // Also refreshes the budget and brings back the hub's music, open or not.
  void Close() override;

  VideoResultPopup ResultPopup{Bear};

 private:
  void RenderItems(const AdQuizQuestion& question) override;
  Observable<AdQuizParticipation> Answer(qint64 answerId) const override;
  void OnVerdict(const AdQuizParticipation& participation) override;
  void OnNoQuestion() override { Close(); }
  void ShowTime(Duration remaining);

  AdQuiz _adQuiz;
  AdQuizQuestion _question;
  Countdown _updateTimer;
};
