/*
 * Covers the question screen from the countdown to the payout, and the demo that has its own
 * screen and routes. A click sends an answer, the verdict fills the result popup, and a correct
 * one pays out over some seconds of test time. The tests interrupt this path with second clicks,
 * failures, timeouts and closing, then check that requests, tokens and marks are counted once.
 */
#include "backend/signin/UserDataManager.h"
#include "games/adquiz/AdQuizFixture.h"
#include "games/adquiz/VideoDemoQuestionFactory.h"
#include "shell/reward/RewardTally.h"

struct AdQuizAnswering : AdQuizFixture {
  void AnswerWrong(int count, int limit) {
    Answer(QString(R"({"status": "WRONG_ANSWER", "remainingAttempts": 2, "potentialProfit": 15, "report":
                       {"incorrectAnswerRateLimit": {"count": %1, "limit": %2, "timeout": "PT2M"}}})")
               .arg(count)
               .arg(limit)
               .toUtf8());
  }

  static qint64 Tokens() { return UserDataManager::Instance().Me().value().Tokens; }
};

TEST_F(AdQuizAnswering, TheGridTicksThroughItsLastSecondsAndThenTakesNoAnswer) {
  Play(kWithoutVideo);
  Time.Advance(3s);
  EXPECT_FALSE(Question().IsUrgent);
  // The question allows 8 seconds, so 3 + 5 reaches the end exactly, with one tick for each of the
  // last five.
  Time.Advance(5s);
  EXPECT_EQ(Question().TimerText.value(), "0");
  EXPECT_EQ(Audio.Played.count("Timer"), 5);
  EXPECT_EQ(Result().DescriptionText.value(), "Vreme je isteklo");
  EXPECT_FALSE(Result().CanRetry);
  Question().OnAnswerClick(0);
  Time.Advance();
  EXPECT_EQ(Http.Count(kAnswer), 0);
}

TEST_F(AdQuizAnswering, OneAnswerGoesAtATimeAndAFailedOneCanBeGivenAgain) {
  Play(kWithoutVideo);
  Question().OnAnswerClick(0);
  Question().OnAnswerClick(1);
  // This runs past the 8 seconds while the answer is still on its way; the timeout must neither
  // end the question nor send the second click.
  Time.Advance(10s);
  EXPECT_EQ(Http.Count(kAnswer), 1);
  Reply(kAnswer, "", 500);
  EXPECT_FALSE(Question().HasResult);

  Answer(R"({"status": "CORRECT_ANSWER", "profit": 30})");
  EXPECT_EQ(Http.Value(kAnswer, "answerId"), "62");
  Time.Advance(2699ms);
  EXPECT_EQ(Result().CollectingTokens.Icons.Count, 0);
  Time.Advance(10s);
  EXPECT_EQ(Tokens(), 1030);
}

TEST_F(AdQuizAnswering, LeavingDuringThePayoutShowsTheServersBalance) {
  Play(kWithoutVideo);
  Answer(R"({"status": "CORRECT_ANSWER", "profit": 30, "adSurveyQuestionAvailable": true})");
  int surveys = 0;
  QObject::connect(&Result(), &VideoResultPopup::SurveyRequested, [&surveys] { ++surveys; });
  Result().Survey_OnClick();
  Result().Survey_OnClick();
  EXPECT_EQ(surveys, 1);

  Time.Advance(4s);
  // The server's balance already includes the 30 while the payout is still running. Adding the
  // rest on top would push the total past 1030.
  PatchMe(R"({"tokens": 1030})");
  Question().Close();
  Time.Advance(1min);
  EXPECT_EQ(Tokens(), 1030);
}

TEST_F(AdQuizAnswering, TheLimitOnWrongAnswersShowsItsMarksAndHoldsBackOnlyWhenUsedUp) {
  struct Case {
    int Count;
    int Limit;
    int Red;
    bool Waits;
  };
  // With 4 of 3 the red marks stop at the limit. With 0 of 0 there is no limit to use up, so
  // nothing waits although the count equals it.
  for (const Case& each :
       {Case{0, 3, 0, false}, {2, 3, 2, false}, {0, 0, 0, false}, {4, 3, 3, true}, {3, 3, 3, true}}) {
    SCOPED_TRACE(QString("%1 of %2").arg(each.Count).arg(each.Limit).toStdString());
    Play(kWithoutVideo);
    AnswerWrong(each.Count, each.Limit);
    const QString marks = Result().IncorrectAnswersText;
    EXPECT_EQ(marks.count(u'\uf057'), each.Limit);
    // The red marks are those before the first closing tag. Without a tag section() returns the
    // whole text, so 0 of 3 passes only if a tag closes ahead of the first mark.
    EXPECT_EQ(marks.section("</color>", 0, 0).count(u'\uf057'), each.Red);
    EXPECT_EQ(Result().CanRetry, !each.Waits);
    EXPECT_EQ(Result().IncorrectTimerText.value(), each.Waits ? "02:00m" : "");
  }
  // The last case is one that waits, and its two minutes run out here. The texts go, but a retry
  // stays barred.
  Time.Advance(2min);
  EXPECT_EQ(Result().IncorrectTimerText.value() + Result().IncorrectAnswersText.value(), "");
  EXPECT_FALSE(Result().CanRetry);
}

TEST_F(AdQuizAnswering, AFailedFetchClosesTheScreenAndALateVerdictFindsItClosed) {
  Play(kWithoutVideo);
  Question().OnAnswerClick(0);
  Time.Advance();
  Question().Close();
  // Closing the screen also drops the request, so no verdict can arrive any more.
  EXPECT_FALSE(Http.IsOpen(kAnswer));

  Http.Always(kQuestion, "", 500);
  Play(kWithoutVideo);
  EXPECT_FALSE(Question().IsOpen);
  EXPECT_NE(OpenPopup(), "");
}

TEST_F(AdQuizAnswering, TheDemoTakesAnswersUntilOneIsRightAndHandsOverItsAward) {
  const QString answer = "POST /ad-quizzes/demo/question/answer";
  RewardTally tally;
  VideoDemoQuestionFactory demo;
  std::vector<int> awards;
  QObject::connect(&demo, &VideoDemoQuestionFactory::Finished, [&awards](int award) { awards.push_back(award); });
  const auto watch = [&](const QByteArray& question, int status) {
    Video().PlayDemoVideo_OnClick();
    Reply("GET /ad-quizzes/demo", kWithVideo);
    FinishVideo();
    Reply("GET /ad-quizzes/demo/question", question, status);
  };
  // A question that does not come only hides the screen, behind the error.
  Audio.Played.clear();
  watch("", 500);
  EXPECT_FALSE(demo.IsOpen);
  EXPECT_EQ(OpenPopup(), "api_error");
  EXPECT_FALSE(Audio.Played.contains("BG_Home"));
  // The error has to be dismissed before the demo is started again.
  Popup::Instance().OneButton_OnClick();
  watch(kQuestionBody, 200);

  demo.OnAnswerClick(0);
  Reply(answer, R"({"status": "WRONG_ANSWER", "potentialProfit": 25})");
  demo.OnAnswerClick(1);
  Reply(answer, R"({"status": "CORRECT_ANSWER", "profit": 25})");
  // The right answer has been given, so this click sends nothing, and Close() has no effect until
  // the award is handed over.
  demo.OnAnswerClick(0);
  demo.Close();
  EXPECT_TRUE(demo.IsOpen);

  Time.Advance(10s);
  EXPECT_FALSE(demo.IsOpen);
  EXPECT_THAT(awards, testing::ElementsAre(25));
  EXPECT_EQ(tally.Total(), 25);
  EXPECT_EQ(Http.Count(answer), 2);
  // Watching the demo does not count as a play.
  EXPECT_EQ(Choices.GetInt("adquiz_play_count"), 0);
}
