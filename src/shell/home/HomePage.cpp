/*
 * Shows the plays left, the giveaway and the budget hive. OnShown draws what is cached and then
 * asks for the user and the budget, whose updates come back through the handlers connected in the
 * constructor. A wait that runs out asks again, which closes the circle.
 */
#include "shell/home/HomePage.h"

#include "backend/signin/UserDataManager.h"
#include "platform/Preferences.h"
#include "shell/app/App.h"
#include "shell/home/Home.h"
#include "shell/media/SoundManager.h"

namespace Scripts::Homes {
namespace {

constexpr int kTutorialPlays = 5;

// A missing limit, or one of 0, limits nothing here: the server has the last word.
Model::AdQuizParticipationRateLimit ShownLimit(const Model::User& user) {
  const auto report = user.AdQuizParticipationReport.value_or(Model::AdQuizParticipationReport());
  const auto& wrong = report.IncorrectAnswerRateLimit;
  // The limit on wrong answers matters only once it is used up: 3 of 3 is shown, but at 2 of 3 the
  // one on right answers is.
  if (wrong && wrong->Limit > 0 && wrong->Count >= wrong->Limit) return *wrong;
  const auto& right = report.CorrectAnswerRateLimit;
  // Every path returns a Limit of at least 1, and UpdateData divides by it.
  return right && right->Limit > 0 ? *right : Model::AdQuizParticipationRateLimit{.Limit = 1};
}

}  // namespace

HomePage::HomePage() : Screen("Home/HomePageView", Look::Embedded) {
  WhileOpen(UserDataManager::Instance(), &UserDataManager::OnUpdate, &HomePage::UpdateData);
  WhileOpen(Home::Instance(), &Home::OnGiveawayUpdate, &HomePage::UpdateGiveaway);
  WhileOpen(Home::Instance(), &Home::OnGlobalBudgetUpdate, &HomePage::RenderBudget);
}

void HomePage::OnShown() {
  UpdateData();
  UpdateGiveaway();
  RenderBudget();
  UserDataManager::Instance().LoadMe();
  Home::Instance().GetGlobalBudget();
  SoundManager::Instance().PlaySoundBackGround(SOUND_NAME::BG_Home);
}

void HomePage::UpdateData() {
  const auto& me = UserDataManager::Instance().Me();
  if (!me) return;
  const auto limit = ShownLimit(*me);
  // With 3 of 10 used, 0.7 is left and the level is Green; 4 of 10 gives 0.6 and Orange, 7 of 10
  // gives 0.3 and Red. The clamp turns 12 of 10 into 0.
  const double left = std::clamp(1 - static_cast<double>(limit.Count) / limit.Limit, 0.0, 1.0);
  VideoViews = left;
  VideoViewsFill = left > 0.666 ? Level::Green : left > 0.333 ? Level::Orange : Level::Red;
  Redraws = Redraws + 1;
  CanPlay = limit.Count < limit.Limit;
  TutorialPointer = CanPlay && Preferences::Instance().GetInt("adquiz_play_count") < kTutorialPlays;

  // Stopped before the return, so a wait does not run on once plays are available again.
  _updateTimer.Stop();
  if (CanPlay) return;
  _updateTimer.Start(
      Countdown::For(limit.Timeout), [this](Duration wait) { TimerText = FormatTime(wait); },
      [] { UserDataManager::Instance().LoadMe(); });
}

void HomePage::UpdateGiveaway() {
  const auto& giveaway = Home::Instance().Giveaway();
  _giveawayTimer.Stop();
  GiveawayMultiplierText = giveaway ? QString::number(giveaway->Multiplier) : QString();
  // The texts are reset before the return, so an ended giveaway leaves none of its own behind.
  GiveawayInfoText = QString();
  CanPlayText = App::T("homepage_play_video_description");
  if (!giveaway) return;
  _giveawayTimer.Start(Countdown::UntilOnDevice(giveaway->ExpirationAt()), [this](Duration left) {
    const QString expiration = FormatTime(left);
    CanPlayText = App::T("homepage_play_video_giveaway_description", "",
                         {{"multiplier", GiveawayMultiplierText.value() + "x"}, {"expiration", expiration}});
    GiveawayInfoText = App::T("homepage_giveaway_hive_info", "", {{"expiration", expiration}});
  });
}

void HomePage::RenderBudget() {
  // Without a budget the hive keeps its last drawing. When its countdown ends, the new request
  // leads back here through OnGlobalBudgetUpdate.
  if (const auto& budget = Home::Instance().GlobalBudget()) {
    Hive.RenderBudget(budget->RemainingPercentage, budget->ResetDelay, [] { Home::Instance().GetGlobalBudget(); });
  }
}

}  // namespace Scripts::Homes
