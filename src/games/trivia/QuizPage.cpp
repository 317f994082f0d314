/*
 * Renders the hub's current quiz as a lobby page and takes the player's application. Updates from
 * Home, the start of a quiz and a change of phase during the countdown lead to RenderCurrent,
 * which reads the quiz afresh and restarts the countdown. Hiding the page stops the countdown,
 * lets the device sleep again and closes the two info popups.
 */
#include "games/trivia/QuizPage.h"

#include "backend/api/Api.h"
#include "backend/signin/UserDataManager.h"
#include "games/trivia/QuizQuestions.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/app/App.h"
#include "shell/home/Home.h"
#include "shell/media/SoundManager.h"

namespace Scripts::TriviaQuizzes {
namespace {

using Participation = Model::TriviaQuizParticipationStatus;

const QString kApplyTutorial = "tutorial_quiz_apply";

// With applications from 18:00 and a start at 20:00, status Null gives Wait at 17:59 and Apply
// from 18:00 on, even after the start. An enrolled player gets Applied until 20:00 and Start from
// then on. Another status, such as DROPPED_OUT, waits until the start.
QuizPage::Phase PhaseOf(const Model::TriviaQuiz& quiz) {
  using enum QuizPage::Phase;
  const Instant now = NetworkTime::Now();
  if (quiz.UserParticipationStatus == Participation::Null) return quiz.ApplicationStartDate() <= now ? Apply : Wait;
  if (quiz.StartAt() <= now) return Start;
  return quiz.UserParticipationStatus == Participation::ENROLLED ? Applied : Wait;
}

}  // namespace

using Homes::Home;

QuizPage::QuizPage() : Screen("Trivia/QuizPageView", Look::Page) {
  WhileOpen(Home::Instance(), &Home::OnQuizUpdate, &QuizPage::RenderCurrent);
  WhileOpen(QuizQuestions::Instance(), &QuizQuestions::QuizStarted, &QuizPage::RenderCurrent);
}

void QuizPage::Open(bool load) {
  JokerInfo = false;
  RenderCurrent();
  Show();
  if (load) Home::Instance().GetQuiz();
  _awake = Device::Instance().KeepAwake();
  AnalyticsManager::Event("kviz_page");
}

void QuizPage::OnHidden() {
  _awake.Dispose();
  _countdown.Stop();
  QuizInfoPopup.Close();
  InfoPopup.Close();
}

void QuizPage::RenderCurrent() {
  _countdown.Stop();
  if (const auto& quiz = Home::Instance().CurrentQuiz()) {
    RenderQuiz(*quiz);
  } else {
    Shown = Phase::NoQuiz;
    DomainText = QString();
  }
  // The lobby stays open under a running quiz, which has its own music.
  if (QuizQuestions::Instance().Follow()) return;
  // Shown has been settled above by now, so the music fits the new phase.
  const bool isActive = Shown == Phase::Apply || Shown == Phase::Start;
  SoundManager::Instance().PlaySoundBackGround(isActive ? SOUND_NAME::BG_QuizActive : SOUND_NAME::BG_QuizWait);
}

void QuizPage::RenderQuiz(const Model::TriviaQuiz& quiz) {
  const auto domain = quiz.Domain.value_or(Model::TriviaQuizDomain());
  DomainText = domain.Name;
  DomainColor = StringEx::ToColor(domain.Color).value_or(Qt::transparent);
  Award = App::NFI.Whole(quiz.AwardsBudget);
  Price = App::ToEngineeringNotation(quiz.Stake, true);
  HasPrice = quiz.Stake > 0;
  ApplyTutorial = Preferences::Instance().GetInt(kApplyTutorial) == 0;
  const bool isIn = QuizQuestions::Instance().Follow() && quiz.UserParticipationStatus != Participation::DROPPED_OUT;
  InfoText = isIn ? App::T("home_quiz_start_info_in") : App::T("home_quiz_start_info");

  const auto tick = [this, quiz](Duration left) {
    Timer = FormatTimeWithDays(left);
    // The phase depends on the clock, so it can change without an update from the hub. The tick
    // compares with Shown, which is therefore set before the countdown starts.
    if (PhaseOf(quiz) != Shown) RenderCurrent();
  };
  Shown = PhaseOf(quiz);
  _countdown.Start(Countdown::UntilOnServer(quiz.StartAt()), tick);
}

void QuizPage::Apply_OnClick() {
  const auto& quiz = Home::Instance().CurrentQuiz();
  // The flag is raised only when there is a quiz, and both replies lower it. Until then a further
  // tap sends nothing.
  if (!quiz || std::exchange(_isApplying, true)) return;
  Send(
      Api::Instance().TriviaQuizApply(quiz->Id), this, [this] { OnApplied(); },
      [this](const Failure& failure) {
        _isApplying = false;
        Api::ErrorPopup(failure);
      });
}

void QuizPage::OnApplied() {
  _isApplying = false;
  AnalyticsManager::Event("kviz_prijava");
  // PhaseOf leaves Apply only when the quiz carries a new status, so it is fetched again.
  Home::Instance().GetQuiz();
  UserDataManager::Instance().LoadMe();
  // The preference is 0 until the first accepted application. Writing 1 keeps the steps below from
  // running again.
  if (Preferences::Instance().GetInt(kApplyTutorial) != 0) return;
  Preferences::Instance().Set(kApplyTutorial, 1);
  Home::Instance().ClickVideoTutorial = true;
  ApplyTutorial = false;
}

void QuizPage::Info_OnClick() {
  const auto& quiz = Home::Instance().CurrentQuiz();
  if (!quiz) return;
  const bool isTransfer = quiz->RewardingType == Model::TriviaQuizRewardingType::TRANSFER;
  QuizInfoPopup.TextKey = isTransfer ? "quiz_rules_transfer" : "quiz_rules_standard";
  QuizInfoPopup.Picture = isTransfer ? "jackpot" : "trophy";
  QuizInfoPopup.Open();
  AnalyticsManager::Event("kviz_pravila");
}

void QuizPage::JokerInfo_OnClick(bool state) {
  JokerInfo = state;
  AnalyticsManager::Event("joker_info");
}

void QuizPage::JokerInfoBuy_OnClick() {
  JokerInfo = false;
  Home::Instance().Page("SHOP", "SHOP");
  AnalyticsManager::Event("joker_kupi");
  Close();
}

}  // namespace Scripts::TriviaQuizzes
