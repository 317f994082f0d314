/*
 * Shows the outcome of a challenge handed over directly or fetched by its id; the fetched one goes
 * through the same Open. Hiding the page after a win moves a stored count on, which now and then
 * leads to the request for a rating.
 */
#include "games/challenge/Results.h"

#include "backend/api/Api.h"
#include "games/challenge/Duel.h"
#include "platform/Preferences.h"
#include "shell/app/App.h"
#include "shell/device/RateApp.h"
#include "shell/text/RichText.h"

namespace Scripts::Challenges {
namespace {

constexpr auto kWinCountKey = "challenge_win_count";
constexpr int kWinsBeforeRating = 9;

}  // namespace

Results::Results() : Screen("Challenge/ResultsView", Look::Page) {}

void Results::Open(const Model::Challenge& challenge) {
  if (!IsChallengeAccessible()) return;
  const Duel duel(challenge);
  // The text is escaped before it goes into the translated sentence, so that its characters are
  // not read as markup.
  const QString question = challenge.Question ? RichText::Escape(challenge.Question->Text) : QString();
  QuestionText = App::T("challenges_results_question", "", {{"text", question}});
  Outcome = duel.OutcomeName();
  Mine = duel.Mine.Present();
  Opponent = duel.Opponent.Present();
  // Null needs its own test, since Duel reports it as Lose.
  ShowsBalances = duel.Result != Duel::Outcome::Pending && challenge.Status != Model::ChallengeStatus::Null;
  Show();
}

void Results::Open(qint64 challengeId) {
  if (!IsChallengeAccessible()) return;
  Send(Api::Instance().ChallengeInfo(challengeId), this, [this](const Model::Challenge& found) { Open(found); });
}

void Results::OnHidden() {
  if (Outcome.value() != "Win") return;
  Preferences& preferences = Preferences::Instance();
  // Counts up to 9 end here, and 10 opens the request. The count then restarts at 1, so nine
  // further wins lead to the next one.
  if (preferences.Increment(kWinCountKey) <= kWinsBeforeRating) return;
  preferences.Set(kWinCountKey, 1);
  RateApp::Instance().Open(RateApp::Type::Challenges);
}

}  // namespace Scripts::Challenges
