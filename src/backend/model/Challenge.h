/*
 * Declares the records of two contests over a question: the super challenge with its many
 * participants, and the challenge between two users. A bare answer time is in microseconds for a
 * SuperChallengeParticipant but in milliseconds for a Challenge, so the two must not be compared
 * without converting.
 */
#pragma once

#include "backend/model/Quiz.h"

namespace Scripts::Model {

WIRE_ENUM(SuperChallengeAnswerTimeRounding, TITHES, HUNDREDTHS, THOUSANDTHS, TEN_THOUSANDTHS)
WIRE_ENUM(SuperChallengeStatus, PENDING, IN_PROGRESS, FINISHED)
WIRE_ENUM(ChallengeStatus, CHALLENGER_PENDING, PAIRING_PENDING, CHALLENGEE_PENDING, CHALLENGER_WON, CHALLENGEE_WON, TIE)

struct SuperChallenge {
  // StartDate and EndDate are points in time, while the three Duration fields are spans. Question
  // can be empty.
  WIRE(qint64, Id, "id")
  WIRE(std::optional<TriviaQuizQuestion>, Question, "question")
  WIRE(int, Stake, "stake")
  WIRE(int, ParticipantCount, "participantCount")
  WIRE(int, ParticipantLimit, "participantLimit")
  WIRE(SuperChallengeAnswerTimeRounding, AnswerTimeRounding, "answerTimeRounding")
  WIRE(Instant, StartDate, "startDate")
  WIRE(Instant, EndDate, "endDate")
  WIRE(SuperChallengeStatus, Status, "status")
  WIRE(int, AwardsBudget, "awardsBudget")
  WIRE(Duration, QuestionDuration, "questionDuration")
  WIRE(Duration, AnswerOffset, "answerOffset")
  WIRE(Duration, CheatingBlockDuration, "cheatingBlockDuration")
  WIRE(bool, UserApplied, "userApplied")
};

// Duration is here the name of a plain int, which hides the type of that name inside this struct,
// and the number carries no unit.
struct SuperChallengeInterlude {
  WIRE(QString, Text, "text")
  WIRE(int, Duration, "duration")
};

// AnswerTime is in microseconds; 0 or less means no answer.
struct SuperChallengeParticipant {
  // The type is written Model::User because the member is itself called User. An AnswerTime of
  // 1,250,000 becomes a span of 1.25 seconds, and an int of microseconds reaches about 35 minutes.
  WIRE(std::optional<Model::User>, User, "user")
  WIRE(int, AnswerTime, "answerTime")
  WIRE(int, Award, "award")
  WIRE(bool, AnswerCorrect, "answerCorrect")

  Duration AnswerTimeSpan() const { return std::chrono::microseconds(AnswerTime); }
};

// Question and Answer can each be empty on their own, so test both.
struct SuperChallengeParticipation {
  WIRE(std::optional<TriviaQuizQuestion>, Question, "question")
  WIRE(std::optional<TriviaQuizQuestionAnswer>, Answer, "answer")
  WIRE(int, AnswerTime, "answerTime")
};

struct ChallengeType {
  WIRE(qint64, Id, "id")
  WIRE(int, Stake, "stake")
  WIRE(int, Bonus, "bonus")
  WIRE(QString, Design, "design")
};

// Answer times are in milliseconds.
struct Challenge {
  // The two sides have parallel fields, so code for one side must read the Challenger or the
  // Challengee set throughout.
  WIRE(qint64, Id, "id")
  WIRE(std::optional<User>, Challenger, "challenger")
  WIRE(std::optional<User>, Challengee, "challengee")
  WIRE(std::optional<ChallengeType>, Type, "type")
  WIRE(std::optional<TriviaQuizQuestion>, Question, "question")
  WIRE(bool, ChallengerAnswerCorrect, "challengerAnswerCorrect")
  WIRE(int, ChallengerAnswerTime, "challengerAnswerTime")
  WIRE(int, ChallengerBalance, "challengerBalance")
  WIRE(bool, ChallengeeAnswerCorrect, "challengeeAnswerCorrect")
  WIRE(int, ChallengeeAnswerTime, "challengeeAnswerTime")
  WIRE(int, ChallengeeBalance, "challengeeBalance")
  WIRE(ChallengeStatus, Status, "status")
};

// ActiveChallenge holds a whole Challenge with an Id of its own, not to be confused with the Id
// here.
struct ChallengeTypeParticipation {
  WIRE(qint64, Id, "id")
  WIRE(int, Stake, "stake")
  WIRE(int, Profit, "profit")
  WIRE(int, ParticipationCount, "participationCount")
  WIRE(int, ParticipationLimit, "participationLimit")
  WIRE(std::optional<Challenge>, ActiveChallenge, "activeChallenge")
  WIRE(QString, Design, "design")
};

}  // namespace Scripts::Model
