/*
 * Runs one question from opening to result. Open clears the old state and either shows the
 * question it was given or fetches one, and both ways end in RenderItems, which starts the
 * countdown for a grid. A server verdict and a timeout meet in OnVerdict, which stops the clock
 * and opens the result.
 */
#include "games/adquiz/AdQuizQuestionFactory.h"

#include "backend/api/Api.h"
#include "backend/signin/UserDataManager.h"
#include "shell/home/Home.h"
#include "shell/media/SoundManager.h"

constexpr Duration kUrgentTime = 5s;

void AdQuizQuestionFactory::Open(const AdQuiz& adQuiz, const std::optional<AdQuizQuestion>& question) {
  _adQuiz = adQuiz;
  _updateTimer.Stop();
  IsGrid = adQuiz.VideoUrl.isEmpty();
  TimerText = QString();
  Begin(adQuiz.UserProfit);
  if (question) {
    RenderItems(*question);
  } else {
    Fetch(Api::Instance().GetAdQuizQuestion(adQuiz.Id));
  }
}

void AdQuizQuestionFactory::RenderItems(const AdQuizQuestion& question) {
  _question = question;
  VideoQuestion::RenderItems(question);
  if (!IsGrid) return;
  const auto onTimeout = [this] {
    // The timeout verdict is made here without asking the server. A question that is already
    // locked gets none.
    if (!IsLocked()) OnVerdict({.Status = Scripts::Model::AdQuizParticipationStatus::TIMEOUT});
  };
  _updateTimer.Start(
      Countdown::For(question.Timeout), [this](Duration left) { ShowTime(left); }, onTimeout, 100ms);
}

void AdQuizQuestionFactory::ShowTime(Duration remaining) {
  const bool ended = remaining <= 0s;
  // Rounding up makes 4.2 seconds show as 5, so 0 appears only when the time is over.
  const QString seconds = QString::number(ended ? 0 : std::chrono::ceil<std::chrono::seconds>(remaining).count());
  IsUrgent = remaining < kUrgentTime;
  // Updates come more often than the number changes. Comparing with the old text gives one tick
  // per shown second, so this must stay above the assignment.
  if (IsUrgent && !IsLocked() && seconds != TimerText) SoundManager::Instance().PlaySoundSFX(SOUND_NAME::Timer);
  TimerText = seconds;
  // The share of time left: 3 of 12 seconds give 0.25.
  TimerFill = ended ? 0 : TotalSeconds(remaining) / TotalSeconds(_question.Timeout);
}

Observable<Scripts::Model::AdQuizParticipation> AdQuizQuestionFactory::Answer(qint64 answerId) const {
  return Api::Instance().SetAdQuizQuestionAnswer(_adQuiz.Id, _question.Id, answerId);
}

void AdQuizQuestionFactory::OnVerdict(const AdQuizParticipation& participation) {
  _updateTimer.Stop();
  ResultPopup.Open(_adQuiz, _question, participation);
  HasResult = true;
}

void AdQuizQuestionFactory::Close() {
  _updateTimer.Stop();
  ResultPopup.Stop();
  // Close is also called when no question is up, and then the user is not reloaded. IsOpen has to
  // be read before End hides the screen.
  if (IsOpen) UserDataManager::Instance().LoadMe();
  Scripts::Homes::Home::Instance().GetGlobalBudget();
  SoundManager::Instance().PlaySoundBackGround(SOUND_NAME::BG_Home);
  End();
}
