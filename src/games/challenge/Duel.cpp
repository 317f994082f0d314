/*
 * Turns a challenge, stored as challenger and challengee, into the user's side and the other one.
 * The constructor fills both sides as if the user were the challenger and swaps them if not. The
 * outcome comes from the same test, so it agrees with the sides.
 */
#include "games/challenge/Duel.h"

#include "backend/signin/UserDataManager.h"
#include "games/common/AnswerTimer.h"
#include "shell/app/App.h"

namespace Scripts::Challenges {
namespace {

// Without a signed-in user or a challenger this is false, and the user is then taken for the
// challengee.
bool IsMeChallenger(const Model::Challenge& challenge) {
  const auto& me = UserDataManager::Instance().Me();
  return me && challenge.Challenger && challenge.Challenger->Id == me->Id;
}

Duel::Outcome OutcomeOf(Model::ChallengeStatus status, bool isChallenger) {
  using enum Model::ChallengeStatus;
  if (status == CHALLENGER_PENDING || status == PAIRING_PENDING || status == CHALLENGEE_PENDING) {
    return Duel::Outcome::Pending;
  }
  if (status == TIE) return Duel::Outcome::Tie;
  // Whatever is neither pending, a tie nor a win for this side counts as lost, the status Null
  // included. CHALLENGEE_WON is Lose for the challenger and Win for the challengee.
  return status == (isChallenger ? CHALLENGER_WON : CHALLENGEE_WON) ? Duel::Outcome::Win : Duel::Outcome::Lose;
}

}  // namespace

Duel::Duel(const Model::Challenge& challenge)
    : Mine{challenge.Challenger, challenge.ChallengerAnswerCorrect, challenge.ChallengerAnswerTime * 1ms,
           challenge.ChallengerBalance},
      Opponent{challenge.Challengee, challenge.ChallengeeAnswerCorrect, challenge.ChallengeeAnswerTime * 1ms,
               challenge.ChallengeeBalance},
      Result(OutcomeOf(challenge.Status, IsMeChallenger(challenge))) {
  // Result needs no change here, as it was worked out for the user's own role.
  if (!IsMeChallenger(challenge)) std::swap(Mine, Opponent);
}

// The names stand in the order of the enum Outcome, whose value is the index. Change both
// together.
QString Duel::OutcomeName() const { return QStringList{"Pending", "Win", "Lose", "Tie"}.at(static_cast<int>(Result)); }

QVariantMap Duel::Side::Present() const {
  return {{"present", User.has_value()},
          {"username", User ? User->Username : QString()},
          {"avatarUrl", User ? User->AvatarUrl : QString()},
          {"correct", Correct},
          {"time", Correct ? FormatAnswerTime(Time) : QString()},
          {"balance", App::ToEngineeringNotation(Balance, true)}};
}

bool IsChallengeAccessible() { return App::Instance().ApiConfig().ChallengeAccessible; }

}  // namespace Scripts::Challenges
