/*
 * Loads the challenge types, reduces them to at most one card for each design and opens the
 * question for the card pressed. The budget is asked for only after the types have arrived, and
 * then again from the hive's callback while the page is open. When the question screen hides, it
 * calls Open with force to refresh a page that is still open.
 */
#include "games/challenge/ChallengePage.h"

#include "backend/api/Api.h"
#include "games/challenge/Duel.h"
#include "games/challenge/Question.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/app/App.h"

namespace Scripts::Challenges {
namespace {

using Type = Model::ChallengeTypeParticipation;

// SetChallengeTypes groups by this result too, so a type with an unknown design competes for the
// green card.
QString CardOf(const Type& type) {
  return QStringList{"purple", "yellow", "blue"}.contains(type.Design) ? type.Design : "green";
}

QVariantMap PresentType(const Type& type, int) {
  // A challenge still active keeps its type from being spent: 3 of 3 used with one active is not
  // spent, 3 of 3 without one is.
  const bool isSpent = !type.ActiveChallenge && type.ParticipationCount >= type.ParticipationLimit;
  const QString profit = App::ToEngineeringNotation(type.Profit, true);
  const Duel waiting(type.ActiveChallenge.value_or(Model::Challenge()));
  return {{"card", CardOf(type)},
          {"limit", QString("%1/%2").arg(type.ParticipationCount).arg(type.ParticipationLimit)},
          {"stake", App::ToEngineeringNotation(type.Stake, true)},
          {"hasStake", type.Stake > 0},
          {"profit", isSpent ? QString() : App::T("challenges_type_profit_info", "", {{"profit", profit}})},
          {"spent", isSpent},
          {"waiting", type.ActiveChallenge.has_value()},
          {"mine", waiting.Mine.Present()}};
}

}  // namespace

ChallengePage::ChallengePage() : Screen("Challenge/ChallengePageView", Look::Page), ChallengeTypes(PresentType) {}

void ChallengePage::Open() {
  Open(false);
  AnalyticsManager::Event("izazovi_page");
}

void ChallengePage::Open(bool force) {
  if ((IsOpen && !force) || !IsChallengeAccessible()) return;
  // A forced refresh keeps the old cards in place until the reply replaces them.
  if (!IsOpen) ChallengeTypes.Clear();
  ChallengeTypes.IsLoading = true;
  Show();
  emit scrollToTop();
  _request = Api::Instance().ChallengeTypes().Subscribe(
      [this](const std::vector<Type>& types) {
        SetChallengeTypes(types);
        GetBudget();
        Question::Instance().Prepare();
      },
      [this](const Failure& failure) {
        Close();
        Api::ErrorPopup(failure);
      });
}

void ChallengePage::OnHidden() {
  _request.Dispose();
  _rules.Close();
  History.Close();
}

// The search runs from the back, so the last type of a design wins, and a design without a type
// gets no card. Types designed "blue", "red" and "green" give two cards: "red" counts as green,
// but the later "green" takes that place. The order of the cards is that of the list below, not
// that of the reply.
void ChallengePage::SetChallengeTypes(const std::vector<Type>& types) {
  std::vector<Type> cards;
  for (const char* card : {"blue", "green", "yellow", "purple"}) {
    const auto last = std::ranges::find(types.rbegin(), types.rend(), QString(card), CardOf);
    if (last != types.rend()) cards.push_back(*last);
  }
  ChallengeTypes.Set(std::move(cards));
}

void ChallengePage::GetBudget() {
  Send(Api::Instance().ChallengeBudget(), this, [this](const Model::ChallengeBudgetInfo& budget) {
    // A closed page asks again when it opens.
    BudgetHive.RenderBudget(budget.RemainingPercentage, budget.ResetDelay, [this] {
      if (IsOpen) GetBudget();
    });
  });
}

void ChallengePage::Apply_OnClick(int index) {
  if (const Type* type = ChallengeTypes.At(index)) Question::Instance().Open(*type);
}

}  // namespace Scripts::Challenges
