/*
 * Declares the records of the live quiz: the quiz itself, its questions and answers, the texts
 * between them, and winners and ranks. They are plain data filled by the decoder in Json.h, and
 * ApiSocketIO passes several of them on in its signals. TriviaQuiz alone adds behaviour, turning
 * the server's relative times into moments. Each WIRE needs its own line, because the line number
 * is what tells its overload from the others.
 */
#pragma once

#include <map>
#include <memory>

#include "backend/model/NetworkTime.h"
#include "backend/model/User.h"

namespace Scripts::Model {

WIRE_ENUM(TriviaQuizStatus, PENDING, IN_PROGRESS, FINISHED)
WIRE_ENUM(TriviaQuizParticipationStatus, ENROLLED, PARTICIPATES, DROPPED_OUT)
WIRE_ENUM(TriviaQuizRewardingType, STANDARD, TRANSFER)

struct TriviaQuizDomain {
  WIRE(qint64, Id, "id")
  WIRE(QString, Name, "name")
  WIRE(QString, Color, "color")
};

// TimeToStart and TimeToApplicationStart count from the moment of decoding. A quiz built in code
// keeps ReceivedAt at kEarliest unless that is set too, and its start dates are then meaningless.
struct TriviaQuiz {
  WIRE(qint64, Id, "id")
  WIRE(TriviaQuizStatus, Status, "status")
  WIRE(std::optional<TriviaQuizDomain>, Domain, "domain")
  WIRE(TriviaQuizRewardingType, RewardingType, "rewardingType")
  WIRE(int, Stake, "stake")
  WIRE(int, AwardsBudget, "awardsBudget")
  WIRE(Duration, TimeToStart, "timeToStart")
  WIRE(Duration, TimeToApplicationStart, "timeToApplicationStart")
  WIRE(TriviaQuizParticipationStatus, UserParticipationStatus, "userParticipationStatus")
  WIRE(int, QuestionCount, "questionCount")
  WIRE(QString, Rules, "rules")

  // On the clock of NetworkTime.
  Instant ReceivedAt = kEarliest;

  // Taken once: a later NetworkTime::SetUtc does not move the start of a quiz already decoded.
  void OnDecoded() { ReceivedAt = NetworkTime::Now(); }
  // Received at 12:00:00 with "PT1M30S" to go, the quiz starts at 12:01:30.
  Instant StartAt() const { return ReceivedAt + TimeToStart; }
  Instant ApplicationStartDate() const { return ReceivedAt + TimeToApplicationStart; }
};

// Question and answer refer to each other. The declaration here and the shared_ptr in the answer
// break the circle.
struct TriviaQuizQuestion;

// Question is null unless the JSON nests one. If it does, it is a separate record, not a link to
// the question whose Answers hold this answer.
struct TriviaQuizQuestionAnswer {
  WIRE(qint64, Id, "id")
  WIRE(QString, Text, "text")
  WIRE(std::shared_ptr<const TriviaQuizQuestion>, Question, "question")
  WIRE(bool, Correct, "correct")
  WIRE(bool, Enabled, "enabled")
  WIRE(qint64, UserCount, "userCount")
  WIRE(QString, ApproximateUserCount, "approximateUserCount")
};

struct TriviaQuizQuestion {
  WIRE(qint64, Id, "id")
  WIRE(QString, Text, "text")
  WIRE(QString, ImageUrl, "imageUrl")
  WIRE(Duration, Timeout, "timeout")
  WIRE(std::vector<TriviaQuizQuestionAnswer>, Answers, "answers")
};

// The question in play. Ordinal counts from 1 and Reach is the number of players still in.
struct TriviaQuizQuestionSelection {
  WIRE(std::optional<TriviaQuizQuestion>, Question, "question")
  WIRE(int, Ordinal, "ordinal")
  WIRE(Duration, Timeout, "timeout")
  WIRE(Instant, Deadline, "deadline")
  WIRE(bool, JokerPossible, "jokerPossible")
  WIRE(bool, UserAnswered, "userAnswered")
  WIRE(qint64, Reach, "reach")
  WIRE(QString, ApproximateReach, "approximateReach")
};

// An absent deadline is kEarliest, which compares as long past.
struct TriviaQuizParticipationFlow {
  WIRE(bool, JokerPossible, "jokerPossible")
  WIRE(Duration, JokerApplicationDuration, "jokerApplicationDuration")
  WIRE(Instant, JokerApplicationDeadline, "jokerApplicationDeadline")
};

struct TriviaQuizInterlude {
  // The int member below hides the type Duration in this struct. It takes a JSON integer, not a
  // text such as "PT5S".
  WIRE(QString, Text, "text")
  WIRE(int, Duration, "duration")
};

struct TriviaQuizQuestionIntro {
  // The text travels as "intro" here and as "outro" in the next record, so the two are not
  // interchangeable on the wire.
  WIRE(QString, Text, "intro")
};

struct TriviaQuizQuestionOutro {
  WIRE(QString, Text, "outro")
};

// The share of the players who chose each answer, in percent, by answer id.
using AnswerStats = std::map<qint64, double>;

struct TriviaQuizWinner {
  // Written Model::User because the member takes the name of its type.
  WIRE(std::optional<Model::User>, User, "user")
  WIRE(int, Award, "award")
};

struct TriviaQuizRank {
  WIRE(qint64, Rank, "rank")
  WIRE(std::optional<Model::User>, User, "user")
  WIRE(int, Diamonds, "diamonds")
};

}  // namespace Scripts::Model
