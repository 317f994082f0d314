#pragma once

#include "games/adquiz/VideoQuestion.h"
#include "shell/reward/RewardCollectingController.h"

// The question of the registration demo. The user answers until it is right, and keeps the tokens.
class VideoDemoQuestionFactory : public VideoQuestion, public Service<VideoDemoQuestionFactory> {
  Q_OBJECT
  QML_SCREEN
  // The tokens won, as shown.
  VIEW_STATE(QString, Count2Text)
  VIEW_PART(RewardCollectingController, CollectingTokens)

 public:
  VideoDemoQuestionFactory() : VideoQuestion("Adquiz/VideoDemoQuestionView") {}

  void Open(const AdQuiz& adQuiz);
  // Only once the tokens have landed: there is no way out but the right answer.
  void Close() override;

  int AwardTokens = 0;
  RewardCollectingController CollectingTokens;

 signals:
  // The award is in the wizard's tally, and the wizard may go on.
  void Finished(int awardTokens);

 private:
  Observable<AdQuizParticipation> Answer(qint64 answerId) const override;
  void OnVerdict(const AdQuizParticipation& participation) override;
  void OnNoQuestion() override { End(); }

  bool _finished = false;
};
