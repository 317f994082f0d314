/*
 * Asks the demo question until the answer is right and then pays out. A correct verdict starts the
 * token collection, whose callback sets _finished and closes the screen. Until then Close does
 * nothing, whoever calls it.
 */
#include "games/adquiz/VideoDemoQuestionFactory.h"

#include "backend/api/Api.h"
#include "backend/signin/UserDataManager.h"
#include "shell/app/App.h"
#include "shell/media/SoundManager.h"
#include "shell/reward/RewardTally.h"

constexpr Duration kDemoPayoutDelay = 2500ms;

void VideoDemoQuestionFactory::Open(const AdQuiz& adQuiz) {
  Begin(adQuiz.UserProfit);
  Fetch(Api::Instance().GetAdQuizDemoQuestion());
}

Observable<Scripts::Model::AdQuizParticipation> VideoDemoQuestionFactory::Answer(qint64 answerId) const {
  return Api::Instance().SetAdQuizDemoQuestionAnswer(answerId);
}

void VideoDemoQuestionFactory::OnVerdict(const AdQuizParticipation& participation) {
  // HasResult stays false after a wrong answer, and the screen stays up for another try.
  if (participation.Status != Scripts::Model::AdQuizParticipationStatus::CORRECT_ANSWER) {
    Bear.Sad(false);
    return;
  }
  AwardTokens = participation.Profit;
  Count2Text = App::ToEngineeringNotation(AwardTokens, true);
  HasResult = true;
  Bear.Happy(false);
  CollectingTokens.CollectItem(AwardTokens, kDemoPayoutDelay, [this] {
    // Has to be set before Close, which would return at once otherwise. The tally also comes
    // first, because Close emits Finished.
    _finished = true;
    if (auto* tally = RewardTally::Find()) tally->Set(AwardTokens);
    Close();
  });
}

void VideoDemoQuestionFactory::Close() {
  // Reading the flag also clears it, so a second Close has no effect and the next run starts
  // locked in again.
  if (!std::exchange(_finished, false)) return;
  End();
  UserDataManager::Instance().LoadMe();
  emit Finished(AwardTokens);
  SoundManager::Instance().PlaySoundBackGround(SOUND_NAME::BG_Home);
}
