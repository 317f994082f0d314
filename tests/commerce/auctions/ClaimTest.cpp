/*
 * Follows the winner of a lowest-unique auction from the claim through the timed question to the
 * form. Claim brings up the request for the question, and Ask also answers it with two choices and
 * a time limit. A right answer opens the form, while a wrong one, a timeout or a failure ends
 * without it. The phone is kept awake while a question is under way, so each way out has to
 * release it.
 */
#include "AuctionTest.h"
#include "commerce/auctions/FormPopup.h"
#include "commerce/auctions/QuestionPopup.h"

using Scripts::Auctions::FormPopup;
using Scripts::Auctions::QuestionPopup;

struct AuctionClaim : AuctionTest {
  static constexpr auto kQuestion = "GET /auctions/7/questionnaire";
  static constexpr auto kAnswer = "POST /auctions/7/questionnaire/answer";

  void Claim() {
    // Only a finished auction that the player leads and whose questionnaire is pending offers the
    // claim, so all of these members are needed.
    ShowCard({R"("type": "LOWEST_UNIQUE", "status": "FINISHED", "questionnaireState": "PENDING")", kLedByMe});
    List().CreateRequest_OnClick(0);
    Popup::Instance().TopButton_OnClick();
  }

  void Ask(const QByteArray& timeout) {
    Claim();
    // The timeout is an ISO 8601 duration: PT10S is ten seconds, and PT0S means no limit.
    Reply(kQuestion, R"({"question": {"answers": [{"id": 31}, {"id": 32}]}, "timeout": ")" + timeout + R"("})");
  }

  static QuestionPopup& Question() { return QuestionPopup::Instance(); }
};

TEST_F(AuctionClaim, OneTimedAnswerIsSentAndARightOneLeadsToTheForm) {
  Ask("PT10S");
  Time.Advance(3400ms);
  Question().OnAnswerClick(1);
  // The second tap comes too late: the first one, at index 1, has already sent id 32. The time
  // sent is in milliseconds since the question appeared.
  Question().OnAnswerClick(0);
  EXPECT_EQ(Http.Count(kAnswer), 1);
  EXPECT_EQ(Http.Value(kAnswer, "answerId"), "32");
  EXPECT_EQ(Http.Value(kAnswer, "answerTime"), "3400");

  // Twice the limit passes while the answer is on its way. The countdown must have stopped with
  // the tap, or the question would close before its verdict.
  Time.Advance(20s);
  Reply(kAnswer, R"({"answer": {"correct": true}})");
  // The verdict stays up for two seconds, so one millisecond earlier the question is still open.
  Time.Advance(1999ms);
  EXPECT_EQ(Question().Answers.At(1)->Mark, QuizAnswerItem::Status::CORRECT);
  EXPECT_TRUE(Phone.NeverSleep);
  // A push may reload the list meanwhile.
  List().Cards.Clear();
  Time.Advance(1ms);
  EXPECT_FALSE(Question().IsOpen);
  EXPECT_FALSE(Phone.NeverSleep);
  EXPECT_TRUE(FormPopup::Instance().IsOpen);
}

TEST_F(AuctionClaim, TheLastSecondsAreRedAndTickAndThenTheQuestionCloses) {
  Ask("PT10.2S");
  // Seconds are rounded up, so 10.2 shows as 11.
  EXPECT_EQ(Question().TimerText.value(), "11");
  // Exactly 5 seconds are left, which is not red yet; at 4.9 it is. The remaining 4.9 seconds
  // bring the timer to zero after five ticks.
  Time.Advance(5200ms);
  EXPECT_FALSE(Question().TimerIsRed);
  Time.Advance(100ms);
  EXPECT_TRUE(Question().TimerIsRed);
  Time.Advance(4900ms);
  EXPECT_EQ(Audio.Played.count("Timer"), 5);
  EXPECT_FALSE(Question().IsOpen);
  EXPECT_FALSE(FormPopup::Instance().IsOpen);
  EXPECT_EQ(Http.Count("GET /auctions/7"), 1);
}

TEST_F(AuctionClaim, WithoutATimeoutTheQuestionWaitsAndAReplyWithoutAVerdictIsWrong) {
  Ask("PT0S");
  Time.Advance(1min);
  EXPECT_EQ(Question().TimerText.value(), "0");
  Question().OnAnswerClick(0);
  // A reply without an answer member counts as wrong, so the form stays closed.
  Reply(kAnswer, "{}");
  Time.Advance(2s);
  EXPECT_FALSE(Question().IsOpen);
  EXPECT_FALSE(FormPopup::Instance().IsOpen);
}

TEST_F(AuctionClaim, NoFailureLeavesTheQuestionLocked) {
  Claim();
  Reply(kQuestion, "", 500);
  EXPECT_EQ(OpenPopup(), "api_error");
  Claim();
  Reply(kQuestion, "{}");
  // The two failed loads leave two fetches of the auction behind them. The failed answer below
  // adds none, yet still frees the question and lets the phone sleep.
  EXPECT_EQ(Http.Count("GET /auctions/7"), 2);

  Ask("PT10S");
  Question().OnAnswerClick(0);
  Reply(kAnswer, "", 500);
  EXPECT_EQ(OpenPopup(), "api_error");
  EXPECT_EQ(Http.Count("GET /auctions/7"), 2);
  EXPECT_FALSE(Question().IsUnderWay());
  EXPECT_FALSE(Phone.NeverSleep);
}
