/*
 * Parses arbitrary bytes as JSON once and decodes the value as each listed record in turn, so one
 * input exercises all of those decoders. A ConversionException is the accepted answer to bad
 * input, while a crash or another exception ends the run.
 */
#include "backend/model/AccessToken.h"
#include "backend/model/AdQuiz.h"
#include "backend/model/ApiConfig.h"
#include "backend/model/Challenge.h"
#include "backend/model/Commerce.h"
#include "backend/model/Json.h"
#include "backend/model/NetworkTime.h"
#include "backend/model/Social.h"
#include "support/FakeClock.h"

using namespace Scripts::Model;

namespace {

template <class Record>
void Decode(const QJsonValue& json) {
  // Caught for each record separately, so one that rejects the value does not keep the later ones
  // from being tried.
  try {
    const auto record = FromJson<Record>(json);
    // What screens compute from a record must not overflow either.
    if constexpr (requires { record.StartAt(); }) (void)(record.StartAt() - kEarliest).count();
    if constexpr (requires { record.ExpirationAt(); }) (void)(record.ExpirationAt() - kEarliest).count();
  } catch (const ConversionException&) {
    // The one way in which decoding may fail.
  }
}

template <class... Records>
void DecodeAs(const QJsonValue& json) {
  (Decode<Records>(json), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  // Static, so both are built once, before the first decoding, and last for all runs.
  // Giveaway::OnDecoded, for one, asks Clock::Instance() for the time.
  static const FakeClock clock;
  static const NetworkTime networkTime;
  try {
    DecodeAs<qint64, AnswerStats, AccessToken, ApiConfig, AppUpdate, User, UserSettings, TriviaQuiz,
             TriviaQuizQuestionSelection, TriviaQuizParticipationFlow, std::vector<TriviaQuizRank>, SuperChallenge,
             SuperChallengeParticipation, ChallengeTypeParticipation, AdQuizQuestion, AdQuizParticipation,
             AdQuizParticipationUserProfit, Giveaway, ShopUnited, UserPayment, Auction, AuctionQuestionnaire,
             TeamMembers, TeamRanking, TeamMessage, CompetitionPeriods, FamilyTransaction, ReferralProfitAllocation,
             News>(Json::Parse(QByteArray(data, static_cast<qsizetype>(size))));
  } catch (const ConversionException&) {
    // Not JSON.
  }
  return 0;
}
