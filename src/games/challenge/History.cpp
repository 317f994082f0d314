/*
 * Lists finished challenges from the user's side. Each opening empties the list and asks the
 * server again, and a failure closes the page before the error is shown.
 */
#include "games/challenge/History.h"

#include "backend/api/Api.h"
#include "games/challenge/Duel.h"

namespace Scripts::Challenges {
namespace {

// The rows are numbered from one, so index 0 becomes "1.". A challenge that still counts as
// pending is shown as "Lose".
QVariantMap PresentFinished(const Model::Challenge& challenge, int index) {
  const Duel duel(challenge);
  return {{"name", "challenge-" + QString::number(challenge.Id)},
          {"order", QString::number(index + 1) + '.'},
          {"design", challenge.Type ? challenge.Type->Design : QString()},
          {"outcome", duel.Result == Duel::Outcome::Pending ? "Lose" : duel.OutcomeName()},
          {"mine", duel.Mine.Present()},
          {"opponent", duel.Opponent.Present()}};
}

}  // namespace

History::History() : Screen("Challenge/HistoryView", Look::Page), List(PresentFinished) {}

void History::Open() {
  if (!IsChallengeAccessible()) return;
  // Emptied before Show, so the rows of an earlier visit do not appear while the request runs.
  List.Clear();
  List.IsLoading = true;
  Show();
  _request = Api::Instance().FinishedChallenges().Subscribe(
      [this](const std::vector<Model::Challenge>& challenges) { List.Set(challenges); },
      [this](const Failure& failure) {
        Close();
        Api::ErrorPopup(failure);
      });
}

}  // namespace Scripts::Challenges
