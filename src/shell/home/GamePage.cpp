/*
 * Turns the hub's quiz and super challenge into tile states and countdown texts, and clicks into
 * requests. The hub's update signals lead to the same handlers that OnShown calls, so cached and
 * fetched records are drawn alike.
 */
#include "shell/home/GamePage.h"

#include "shell/app/App.h"
#include "shell/home/Home.h"
#include "shell/media/SoundManager.h"

namespace Scripts::Homes {
namespace {

// The callback keeps a reference to the text, so the property must live as long as the timer runs;
// the key is copied.
void CountDownTo(Instant start, Countdown& timer, QProperty<QString>& text, const QString& key) {
  timer.Start(Countdown::UntilOnServer(start), [&text, key](Duration left) {
    text = App::T(key, "", {{"time", FormatTimeWithDays(left)}});
  });
}

}  // namespace

GamePage::GamePage() : Screen("Home/GamePageView", Look::Embedded) {
  WhileOpen(Home::Instance(), &Home::OnQuizUpdate, &GamePage::OnUpdateQuiz);
  WhileOpen(Home::Instance(), &Home::OnSuperChallengeUpdate, &GamePage::OnSuperChallengeUpdate);
}

void GamePage::OnShown() {
  // What the hub already holds is drawn first, and the requests below bring newer records through
  // its signals.
  OnUpdateQuiz();
  OnSuperChallengeUpdate();
  Home::Instance().GetQuiz();
  Home::Instance().GetSuperChallenge();
  SoundManager::Instance().PlaySoundBackGround(SOUND_NAME::BG_Home);
  Challenge = App::Instance().ApiConfig().ChallengeAccessible ? Tile::Play : Tile::NoData;
}

void GamePage::OnUpdateQuiz() {
  const auto& quiz = Home::Instance().CurrentQuiz();
  // Stopped before the check, or the countdown of a quiz that is gone would go on writing its
  // text.
  _updateQuizTimer.Stop();
  if (!quiz) {
    Quiz = Tile::NoData;
    return;
  }
  Quiz = quiz->UserParticipationStatus == Model::TriviaQuizParticipationStatus::Null ? Tile::Play : Tile::Applied;
  CountDownTo(quiz->StartAt(), _updateQuizTimer, QuizTimer, "home_quiz_subtitle");
}

void GamePage::OnSuperChallengeUpdate() {
  const auto& challenge = Home::Instance().SuperChallenge();
  _updateSuperTimer.Stop();
  if (!challenge) {
    SuperChallenge = Tile::NoData;
    return;
  }
  // Having applied counts before being full: at 100 of 100 an applicant sees Applied and others
  // see Limit, while at 99 of 100 the others see Play.
  SuperChallenge = challenge->UserApplied                                      ? Tile::Applied
                   : challenge->ParticipantCount < challenge->ParticipantLimit ? Tile::Play
                                                                               : Tile::Limit;
  CountDownTo(challenge->StartDate, _updateSuperTimer, SuperChallengeTimer, "home_super_ch_subtitle");
}

void GamePage::TriviaQuiz_OnClick() {
  if (Quiz != Tile::NoData) emit QuizRequested();
}

void GamePage::SuperChallenge_OnClick() {
  if (SuperChallenge != Tile::NoData) emit SuperChallengeRequested();
}

void GamePage::Challenge_OnClick() {
  if (Challenge != Tile::NoData) emit ChallengesRequested();
}

}  // namespace Scripts::Homes
