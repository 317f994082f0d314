/*
 * Follows Home's current challenge and passes interludes, questions and results to their screens.
 * _entered is the challenge that events are taken to belong to, and once its id is in _endedId,
 * interludes and questions no longer open.
 */
#include "games/superchallenge/LiveSuperChallenge.h"

#include "shell/home/Home.h"

namespace Scripts::SuperChallenges {

LiveSuperChallenge::LiveSuperChallenge() {
  Homes::Home& home = Homes::Home::Instance();
  connect(&home, &Homes::Home::OnSuperChallengeUpdate, this, &LiveSuperChallenge::OnSuperChallengeUpdate);
}

void LiveSuperChallenge::OnSuperChallengeUpdate() {
  const auto& challenge = Homes::Home::Instance().SuperChallenge();
  if (!challenge || !challenge->UserApplied) return;
  // A question whose end was missed would otherwise lock the next one out.
  if (challenge->Id != _entered.Id && Question.IsOpen) Question.Close();
  _entered = *challenge;
  Question.Prepare();
}

void LiveSuperChallenge::OpenInterlude(const Model::SuperChallengeInterlude& interlude) {
  // A question that can still be answered is not disturbed. After an answer or the time's end, an
  // interlude may appear.
  const bool isAnswering = Question.IsOpen && !Question.Locked();
  if (!HasEnded() && !isAnswering) Interlude.Open(interlude);
}

void LiveSuperChallenge::OpenQuestion(const Model::TriviaQuizQuestion& question) {
  Interlude.Close();
  if (!HasEnded()) Question.Open(question, _entered);
}

void LiveSuperChallenge::OpenResults(const Model::SuperChallenge& superChallenge) {
  // The exchange stores the new id and returns the old one, so a second result for 7 stops here.
  if (std::exchange(_endedId, superChallenge.Id) == superChallenge.Id) return;
  Interlude.Close();
  Results.Open(superChallenge);
}

}  // namespace Scripts::SuperChallenges
