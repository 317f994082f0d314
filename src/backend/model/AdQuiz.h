/*
 * Declares the records of the video quiz, its survey questions, the budgets and the giveaway, with
 * each WIRE line pairing a member with its JSON key. They are plain data except for Giveaway,
 * which notes its time of arrival to turn a span into a point in time.
 */
#pragma once

#include "backend/model/User.h"
#include "platform/Clock.h"

namespace Scripts::Model {

WIRE_ENUM(AdQuizParticipationStatus, PENDING, WRONG_ANSWER, TIMEOUT, CORRECT_ANSWER)
WIRE_ENUM(AdQuizParticipationProfitType, WHEEL_OF_FORTUNE, JACKPOT)

struct AdQuiz {
  WIRE(qint64, Id, "id")
  WIRE(QString, VideoUrl, "videoUrl")
  WIRE(int, questionCount, "questionCount")
  WIRE(int, MaxAttemptCount, "maxAttemptCount")
  WIRE(int, UserProfit, "userProfit")
};

struct AdQuizQuestionAnswer {
  WIRE(qint64, Id, "id")
  WIRE(QString, Text, "text")
};

struct AdQuizQuestion {
  WIRE(qint64, Id, "id")
  WIRE(QString, Text, "text")
  WIRE(std::vector<AdQuizQuestionAnswer>, Answers, "answers")
  WIRE(Duration, Timeout, "timeout")
};

// Report is the one field here that can be empty, so test it before use.
struct AdQuizParticipation {
  WIRE(AdQuizParticipationStatus, Status, "status")
  WIRE(int, RemainingAttempts, "remainingAttempts")
  WIRE(int, Profit, "profit")
  WIRE(int, PotentialProfit, "potentialProfit")
  WIRE(bool, AdSurveyQuestionAvailable, "adSurveyQuestionAvailable")
  WIRE(bool, UserSegmentationQuestionAvailable, "userSegmentationQuestionAvailable")
  WIRE(int, AdSurveyUserProfit, "adSurveyUserProfit")
  WIRE(int, UserSegmentationUserProfit, "userSegmentationUserProfit")
  WIRE(std::optional<AdQuizParticipationReport>, Report, "report")
};

// The prize drawn before a video. DisplayValues are the slices of the wheel.
struct AdQuizParticipationUserProfit {
  WIRE(int, Value, "value")
  WIRE(AdQuizParticipationProfitType, Type, "type")
  WIRE(std::vector<int>, DisplayValues, "displayValues")
};

// Has the same fields as AdQuizQuestionAnswer but is unrelated to it, so the compiler keeps survey
// answers and quiz answers apart.
struct ProfilingQuestionAnswer {
  WIRE(qint64, Id, "id")
  WIRE(QString, Text, "text")
};

// What the survey view needs of either kind of question.
struct IProfilingQuestion {
  WIRE(qint64, Id, "id")
  WIRE(QString, Text, "text")
  WIRE(std::vector<ProfilingQuestionAnswer>, Answers, "answers")
  WIRE(int, UserProfit, "userProfit")
  WIRE(bool, Multiselectable, "multiselectable")
};

// Adds no field, only a type of its own that overloads and templates can tell from
// UserSegmentationQuestion.
struct AdSurveyQuestion : IProfilingQuestion {};

// A Wire declared in this struct would hide the base's, so the using line keeps those of the base
// visible beside it.
struct UserSegmentationQuestion : IProfilingQuestion {
  using IProfilingQuestion::Wire;
  WIRE(int, ParticipationLifetime, "participationLifetime")
  WIRE(bool, Enabled, "enabled")
};

// ResetDelay is a span and no time of arrival is kept with it. The two names below are aliases of
// this one type, so overloads cannot tell them apart.
struct BudgetInfo {
  WIRE(int, RemainingPercentage, "remainingPercentage")
  WIRE(Duration, ResetDelay, "resetDelay")
};

using GlobalBudgetInfo = BudgetInfo;
using ChallengeBudgetInfo = BudgetInfo;

// A promotion that multiplies video rewards.
struct Giveaway {
  WIRE(qint64, Id, "id")
  WIRE(int, Multiplier, "multiplier")
  WIRE(Duration, Expiration, "expiration")

  // On the device's clock.
  Instant ReceivedAt = kEarliest;

  // Expiration counts from this moment. Until it is noted, ReceivedAt stays at kEarliest and
  // ExpirationAt means nothing.
  void OnDecoded() { ReceivedAt = Clock::Instance().Now(); }
  // Received at 12:00:00 with an Expiration of 90 seconds, it ends at 12:01:30 on the device's
  // clock.
  Instant ExpirationAt() const { return ReceivedAt + Expiration; }
};

}  // namespace Scripts::Model
