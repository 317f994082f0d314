/*
 * Plays a challenge from its card to its result, with the server's replies and the clock in the
 * hands of the tests. Start(), Press() and Swap() drive the question, and ShowResult() opens a
 * result directly. Much depends on the answer time: it runs while the question can be answered,
 * stops for a press or a swap, and is sent in whole milliseconds. In these tests the user has id
 * 1, which decides whose side a result is seen from.
 */
#include "games/challenge/ChallengePage.h"
#include "games/challenge/Question.h"
#include "games/challenge/Results.h"
#include "support/app/AppTest.h"

using namespace Scripts::Challenges;
using Stage = Question::Stage;

namespace {

constexpr auto kTypes = "GET /challenges/types";
constexpr auto kBudget = "GET /challenges/budget/info";
constexpr auto kStart = "POST /challenges";
constexpr auto kAnswer = "POST /challenges/7/answers";
constexpr auto kSwap = "PATCH /challenges/7/question";

// A running challenge with 15 seconds and a single answer, whose id tells the first question from
// the swapped one. The user is the challenger.
QByteArray Running(int answerId, const QByteArray& imageUrl = {}) {
  return R"({"id": 7, "status": "CHALLENGER_PENDING", "challenger": {"id": 1}, "question": {"timeout": "PT15S",
             "imageUrl": ")" +
         imageUrl + R"(", "answers": [{"id": )" + QByteArray::number(answerId) + "}]}}";
}

}  // namespace

struct Challenge : AppTest {
  Challenge() { LaunchToHub(); }

  static ChallengePage& Page() { return ChallengePage::Instance(); }
  static Question& Asked() { return Question::Instance(); }
  static Results& Result() { return Results::Instance(); }

  void Start(const QByteArray& challenge = Running(71)) {
    Asked().Open({.Id = 2});
    Reply(kStart, challenge);
  }

  void Press() {
    Asked().OnAnswerClick(0);
    Time.Advance();
  }

  void Swap() {
    Asked().ReplaceQuestion_OnClick();
    Time.Advance();
  }

  void ShowResult(const QByteArray& members) {
    Result().Open(7);
    Reply("GET /challenges/7", "{" + members + "}");
  }
};

TEST_F(Challenge, EachDesignHasOneCardThatShowsWhatCanBeDone) {
  Page().Open();
  Reply(kTypes, R"([{"id": 1, "design": "green"},
                    {"id": 2, "design": "purple", "participationCount": 3, "participationLimit": 3, "profit": 5},
                    {"id": 3, "design": "orange", "participationLimit": 1},
                    {"id": 4, "design": "blue", "activeChallenge": {"challenger": {"id": 8},
                     "challengeeAnswerCorrect": true, "challengeeAnswerTime": 4219}}])");
  // Four types give three cards, as the green one has none. The order is not the server's: row 0
  // is type 4, row 1 is type 3 and row 2 is type 2.
  const auto& cards = Page().ChallengeTypes;
  ASSERT_EQ(cards.Count, 3);
  // 4219 ms is cut to 4.21, not rounded to 4.22.
  EXPECT_EQ(cards.Row(0)["mine"].toMap()["time"], "4.21");
  EXPECT_EQ(cards.Row(0)["spent"], false);
  EXPECT_EQ(cards.Row(2)["spent"], true);
  // The server sends a profit of 5, but with 3 of 3 participations spent the card does not show
  // it.
  EXPECT_EQ(cards.Row(2)["profit"], "");

  Page().Apply_OnClick(1);
  Page().Apply_OnClick(1);
  Time.Advance();
  EXPECT_EQ(Http.Count(kStart), 1);
  EXPECT_EQ(Http.Value(kStart, "typeId"), "3");
  Reply(kStart, "", 500);
  EXPECT_EQ(OpenPopup(), "api_error");
  EXPECT_FALSE(Asked().IsOpen);
  EXPECT_FALSE(Phone.NeverSleep);

  // The page is refreshed, and closes if that fails.
  Reply(kTypes, "", 500);
  EXPECT_FALSE(Page().IsOpen);
}

TEST_F(Challenge, AnEmptyHiveIsFetchedAgainAtItsRefill) {
  Page().Open();
  Reply(kTypes, "[]");
  Reply(kBudget, R"({"remainingPercentage": 0, "resetDelay": "PT1H5M"})");
  EXPECT_EQ(Page().BudgetHive.TimerText, "01:05h");
  Time.Advance(65min);
  EXPECT_EQ(Http.Count(kBudget), 2);
}

TEST_F(Challenge, NothingOpensWhileTheServerHasChallengesOff) {
  PatchConfig(R"({"challengeAccessible": false})");
  LaunchToHub();
  // Counted after the launch, so that just the requests made by the four attempts to open
  // something would show.
  const size_t sent = Http.Sent.size();
  Page().Open(true);
  Page().History.Open();
  Result().Open(7);
  Result().Open(Scripts::Model::Challenge());
  Time.Advance();
  EXPECT_EQ(Http.Sent.size(), sent);
  EXPECT_FALSE(Page().IsOpen || Page().History.IsOpen || Result().IsOpen);
}

TEST_F(Challenge, OneAnswerGoesOutWithTheMillisecondsOfItsPress) {
  Start();
  // The device clock jumps an hour while the question runs; the measured time must not follow it.
  Time.ShiftDeviceClock(1h);
  // 3456.9 ms are sent as 3456 and shown as 3.45, both cut off rather than rounded.
  Time.Advance(3'456'900us);
  Press();
  Press();
  Swap();
  EXPECT_EQ(Http.Count(kAnswer), 1);
  EXPECT_EQ(Http.Count(kSwap), 0);
  EXPECT_EQ(Http.Value(kAnswer, "answerTime"), "3456");
  EXPECT_EQ(Asked().Timer.Text, "3.45");

  // After a failure the time stands, through a failed swap and past the timeout.
  Reply(kAnswer, "", 500);
  EXPECT_TRUE(Asked().CanLeave);
  Swap();
  Reply(kSwap, "", 500);
  // Twenty seconds exceed the limit of 15, yet the answer can still be sent, since its time was
  // fixed by the first press.
  Time.Advance(20s);
  Press();
  EXPECT_EQ(Http.Count(kAnswer), 2);
  EXPECT_EQ(Http.Value(kAnswer, "answerTime"), "3456");

  Reply(kAnswer, R"({"status": "CHALLENGEE_WON", "challenger": {"id": 8}, "challengeeAnswerCorrect": true})");
  // The mark stays visible for two seconds before the result takes over.
  Time.Advance(1999ms);
  EXPECT_EQ(Asked().Answers.At(0)->Mark, QuizAnswerItem::Status::CORRECT);
  Time.Advance(1ms);
  EXPECT_FALSE(Asked().IsOpen);
  EXPECT_EQ(Result().Outcome, "Win");
}

TEST_F(Challenge, TheLastFiveSecondsTickAndATimeoutSendsNothing) {
  // The second round shows that the urgent state and the ticks start afresh. Sounds are cleared
  // after each start, so six are counted per round, and 10 s + 20 ms + 4980 ms make up the full
  // 15.
  for (int round = 0; round < 2; ++round) {
    Start();
    Audio.Played.clear();
    Time.Advance(10s);
    EXPECT_FALSE(Asked().Timer.Urgent);
    Time.Advance(20ms);
    EXPECT_TRUE(Asked().Timer.Urgent);
    Time.Advance(4980ms);
    EXPECT_EQ(Audio.Played.count("Timer"), 6);
    EXPECT_TRUE(Result().IsOpen);
    EXPECT_EQ(Result().Outcome, "Pending");
    Result().Close();
  }
  EXPECT_EQ(Http.Count(kAnswer), 0);
}

TEST_F(Challenge, AFailedSwapGoesOnFromWhereTheClockStopped) {
  Start();
  Time.Advance(4s);
  Swap();
  // The clock stands still while the swap is open, so these 30 seconds do not count: 4 s before
  // and 10.5 s after give 14500 ms, still inside the limit.
  Time.Advance(30s);
  Reply(kSwap, "", 500);
  Time.Advance(10500ms);
  Press();
  EXPECT_EQ(Http.Value(kAnswer, "answerId"), "71");
  EXPECT_EQ(Http.Value(kAnswer, "answerTime"), "14500");
}

TEST_F(Challenge, TheOneSwapStartsFromZeroEvenIfItsPictureFails) {
  Start();
  Time.Advance(4s);
  Swap();
  Reply(kSwap, Running(72, "http://cdn.test/q.png"));
  // The new question is not in play until its picture has been fetched or has failed. Neither this
  // press, nor the animator's call, nor the 20 seconds may send an answer or start the clock.
  Press();
  Asked().SwapQuestionAnimator();
  Time.Advance(20s);
  Press();
  EXPECT_EQ(Http.Count(kAnswer), 0);

  Reply("GET /q.png", "", 404);
  // Timing begins at the failed picture, so this second is the whole answer time. The swap that
  // follows is refused because the only one is spent.
  Time.Advance(1s);
  Swap();
  Press();
  EXPECT_EQ(Http.Count(kSwap), 1);
  EXPECT_EQ(Http.Value(kAnswer, "answerId"), "72");
  EXPECT_EQ(Http.Value(kAnswer, "answerTime"), "1000");
}

TEST_F(Challenge, AChallengeWithoutAQuestionEndsAtOnce) {
  Start(R"({"id": 7, "status": "PAIRING_PENDING", "challenger": {"id": 1}})");
  EXPECT_FALSE(Asked().IsOpen);
  EXPECT_TRUE(Result().IsOpen);
  EXPECT_EQ(Result().Opponent.value()["present"], false);
}

TEST_F(Challenge, TheOutcomeIsSeenFromTheUsersSide) {
  // The challenger's balance is 10 and the challengee's -20, so the balance shown also tells which
  // side the user was placed on: id 1 gives 10g, id 8 gives -20g. A pending or annulled challenge
  // shows none.
  const struct {
    QByteArray Status;
    QByteArray Challenger;
    const char* Outcome;
    const char* Balance;
  } cases[] = {
      {"CHALLENGER_WON", "1", "Win", "10g"},
      {"CHALLENGER_WON", "8", "Lose", "-20g"},
      {"CHALLENGEE_WON", "1", "Lose", "10g"},
      {"CHALLENGEE_WON", "8", "Win", "-20g"},
      {"TIE", "1", "Tie", "10g"},
      {"CHALLENGEE_PENDING", "8", "Pending", ""},
      {"ANNULLED", "1", "Lose", ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(QString(test.Status + ' ' + test.Challenger));
    ShowResult(R"("challengerBalance": 10, "challengeeBalance": -20, "status": ")" + test.Status +
               R"(", "challenger": {"id": )" + test.Challenger + "}");
    EXPECT_EQ(Result().Outcome, test.Outcome);
    EXPECT_EQ(Result().ShowsBalances ? Result().Mine.value()["balance"].toString() : "", test.Balance);
  }
}

TEST_F(Challenge, TheTenthWinClosedStartsTheCountForARatingAnew) {
  const auto countAfter = [&](const QByteArray& status) {
    ShowResult(R"("challenger": {"id": 1}, "status": ")" + status + '"');
    // A result closed twice must count once.
    Result().Close();
    Result().Close();
    return Preferences::Instance().GetInt("challenge_win_count");
  };
  Preferences::Instance().Set("challenge_win_count", 8);
  EXPECT_EQ(countAfter("TIE"), 8);
  EXPECT_EQ(countAfter("CHALLENGER_WON"), 9);
  // From 9, the tenth win leads to 1, not to 10 or 0.
  EXPECT_EQ(countAfter("CHALLENGER_WON"), 1);
}
