/*
 * Checks how JSON, durations and dates turn into model values, and which texts are refused.
 * FromJson throws a ConversionException on a misfit, whereas ParseDuration, ParseDate and
 * AccessToken::Load return an empty result. Most cases are plain conversions without shared state;
 * the server clock test works through the static NetworkTime on a fake clock, and the token test
 * through a fake credential store.
 */
#include "backend/model/AccessToken.h"
#include "backend/model/AdQuiz.h"
#include "backend/model/Challenge.h"
#include "backend/model/Commerce.h"
#include "backend/model/Json.h"
#include "support/FakeClock.h"
#include "support/FakeCredentialStore.h"
#include "support/Testing.h"

using namespace Scripts::Model;
using testing::ElementsAre;

namespace {

TEST(Json, ReadsEveryKindOfMember) {
  const auto auction = FromJson<Auction>(R"({
    "id": 9007199254740993, "name": "Čaj", "description": "", "biddingAvailable": true, "unknown": [{}],
    "leadingBidder": {"username": null, "team": {"memberCount": 4}, "state": "NORMAL"}, "currentBidOptions": [5, 10],
    "photoUrls": null, "expiration": "PT30S", "endDateTime": "1970-01-02T00:00:00Z", "type": "LOWEST_UNIQUE",
    "status": "NEW_WORD", "questionnaireState": null, "paymentStatus": {}, "viewImageIndex": 3})");

  // This is 2^53 + 1, which a double cannot hold: reading it through one would give
  // 9007199254740992.
  EXPECT_EQ(auction.Id, 9007199254740993);
  EXPECT_EQ(auction.Name, "Čaj");
  EXPECT_FALSE(auction.Description.isNull());
  EXPECT_TRUE(auction.BiddingAvailable);
  EXPECT_TRUE(auction.LeadingBidder->Username.isNull());
  EXPECT_EQ(auction.LeadingBidder->Team->MemberCount, 4);
  EXPECT_FALSE(auction.LeadingBidder->AdQuizParticipationReport);
  EXPECT_THAT(auction.CurrentBidOptions, ElementsAre(5, 10));
  EXPECT_TRUE(auction.PhotoUrls.empty());
  EXPECT_EQ(auction.Expiration, 30s);
  EXPECT_EQ(auction.EndDateTime, Instant(24h));
  // The text has no startDateTime, and a missing date reads as kEarliest.
  EXPECT_EQ(auction.StartDateTime, kEarliest);
  EXPECT_EQ(auction.Type, AuctionType::LOWEST_UNIQUE);
  EXPECT_EQ(NameOf(auction.Type), "LOWEST_UNIQUE");
  // An unknown word, a null and a value of the wrong kind all read as NULL instead of throwing.
  EXPECT_EQ(NameOf(auction.Status) + NameOf(auction.QuestionnaireState) + NameOf(auction.PaymentStatus),
            "NULLNULLNULL");
  // The text says 3, but this member is not read from JSON and keeps its 0.
  EXPECT_EQ(auction.viewImageIndex, 0);
}

TEST(Json, ReadsInheritedRecursiveAndBareShapes) {
  const auto question = FromJson<UserSegmentationQuestion>(R"({"id": 1, "enabled": true, "answers": [null, {}]})");
  EXPECT_TRUE(question.Id == 1 && question.Enabled);
  // The null entry is dropped from a list of records; in a list of numbers it is refused, as
  // currentBidOptions shows in the next test.
  EXPECT_EQ(question.Answers.size(), 1);
  EXPECT_EQ(FromJson<TriviaQuizQuestionAnswer>(R"({"question": {"answers": [{"id": 2}]}})").Question->Answers[0].Id, 2);
  EXPECT_EQ(FromJson<AnswerStats>(R"({"9007199254740993": 49.5, "2": 3})"),
            (AnswerStats{{2, 3}, {9007199254740993, 49.5}}));
  EXPECT_EQ(FromJson<qint64>("\xEF\xBB\xBF 9007199254740993\n"), 9007199254740993);
  // The number counts microseconds: 300000000 makes 300 s.
  EXPECT_EQ(FromJson<SuperChallengeParticipant>(R"({"answerTime": 300000000})").AnswerTimeSpan(), 300s);
}

TEST(Json, RefusesWhatDoesNotFitItsMember) {
  // Null suits strings, lists and enumerations, but not numbers, booleans or dates. 2147483648 is
  // one more than a 32-bit int holds.
  for (const char* text :
       {"", "null", "[]", "7", "{},{}", "{}],[{}", R"({"id": null})", R"({"id": "7"})", R"({"id": 1.5})",
        R"({"id": 1e30})", R"({"startPrice": 2147483648})", R"({"biddingAvailable": null})", R"({"name": {}})",
        R"({"endDateTime": null})", R"({"expiration": 30})", R"({"photoUrls": "a"})",
        R"({"currentBidOptions": [null]})", R"({"leadingBidder": {"team": []}})"}) {
    EXPECT_THROW(FromJson<Auction>(text), ConversionException) << text;
  }
  EXPECT_THROW(FromJson<AnswerStats>(R"({"first": 1})"), ConversionException);
}

TEST(Json, DurationsGoBothWays) {
  // Duration(1) is 100 ns, the seventh decimal of a second. Formatting carries hours into days, so
  // 25h becomes P1DT1H.
  const std::pair<QString, Duration> cases[] = {{"PT0S", 0s},     {"PT0.25S", 250ms}, {"P1DT1H", 25h},
                                                {"PT1M30S", 90s}, {"-P2D", -48h},     {"PT0.0000001S", Duration(1)}};
  for (const auto& [text, span] : cases) {
    EXPECT_EQ(ParseDuration(text), span) << text;
    EXPECT_EQ(FormatDuration(span), text);
  }
  // Digits past the seventh are cut, not rounded: 1234567.89 ticks become 1234567. Such a text
  // cannot come back unchanged, so it is not in the table above.
  EXPECT_EQ(ParseDuration(u"PT72H0.123456789S"), 72h + Duration(1234567));
  // Among these are units out of order, a fraction on minutes, hours without the T, and a count of
  // days that overflows 64-bit ticks.
  for (const QString text : {"", "P", "PT", "P1DT", "30S", "PT30", "PT1S1M", "PT1.5M", "P1H", "P99999999999D"}) {
    EXPECT_FALSE(ParseDuration(text)) << text;
  }
}

TEST(Json, DatesAreInUtcWhateverTheZoneOfTheDevice) {
  // In POSIX notation CET-1 is one hour ahead of UTC, so a text without a zone, if taken as local
  // time, would come out as 11:00.
  qputenv("TZ", "CET-1");
  tzset();
  const Instant noon = std::chrono::sys_days(std::chrono::year(2026) / 3 / 7) + 12h;
  for (const char* text : {"2026-03-07T12:00:00Z", "2026-03-07T12:00:00", "2026-03-07T14:00:00+02:00"}) {
    EXPECT_EQ(ParseDate(text), noon) << text;
  }
  EXPECT_EQ(ParseDate("2026-03-07T12:00:00.1234567Z"), noon + Duration(1234567));
  for (const char* text : {"", "7.3.2026.", "2026-02-30T12:00:00Z"}) EXPECT_FALSE(ParseDate(text)) << text;
}

TEST(NetworkTime, AQuizIsStampedOnTheServersClockAndAGiveawayOnTheDevices) {
  FakeClock clock;
  const NetworkTime networkTime;
  const Instant start = clock.Now();
  EXPECT_EQ(NetworkTime::Now(), start);
  NetworkTime::SetUtc(start + 30s);
  const auto quiz = FromJson<TriviaQuiz>(R"({"timeToStart": "PT10M", "timeToApplicationStart": "PT1M"})");
  const auto giveaway = FromJson<Giveaway>(R"({"expiration": "PT1H"})");
  // The five minutes pass after reading, so the checks show that start times count from the moment
  // of reading, not of asking.
  clock.Advance(5min);

  // SetUtc was given 30 s ahead, and the clock runs 30.1 s ahead: 100 ms are added to what it is
  // told.
  EXPECT_EQ(NetworkTime::UtcNow(), clock.Now() + 30100ms);
  EXPECT_EQ(quiz.StartAt(), start + 30100ms + 10min);
  EXPECT_EQ(quiz.ApplicationStartDate(), start + 30100ms + 1min);
  EXPECT_EQ(giveaway.ExpirationAt(), start + 1h);
  // Setting kEarliest takes the offset away again.
  NetworkTime::SetUtc(kEarliest);
  EXPECT_EQ(NetworkTime::Now(), clock.Now());
}

TEST(AccessToken, LoadsWhatWasSavedAndNothingElse) {
  FakeCredentialStore store;
  const QString saved = AccessToken{"a", "bearer", "r", 60}.Save();
  EXPECT_EQ(saved, R"({"access_token":"a","expires_in":60,"refresh_token":"r","token_type":"bearer"})");
  EXPECT_EQ(AccessToken::Load().value().Save(), saved);
  for (const char* text : {"", "{", "{}", "[]", R"({"access_token": 7})"}) {
    store.Set("Token", text);
    EXPECT_FALSE(AccessToken::Load()) << text;
  }
}

}  // namespace
