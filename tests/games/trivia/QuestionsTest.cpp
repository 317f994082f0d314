/*
 * Plays a running quiz through pushed questions and reveals, and checks what the player sees,
 * hears and sends. A question is asked, answered by a request and revealed, and two seconds after
 * the reveal its result shows. Many tests disturb that order with repeated, late or missing
 * events, since pushes and replies may overtake each other. Whoever misses or fails a question
 * only follows the quiz until a joker brings them back.
 */
#include "games/trivia/QuizFixture.h"
#include "shell/media/SoundManager.h"

using Stage = Scripts::TriviaQuizzes::QuizQuestions::Stage;
using Sequel = Scripts::TriviaQuizzes::QuizQuestions::Sequel;

struct LiveQuiz : QuizFixture {
  static constexpr int kRight = 0;
  static constexpr int kWrong = 1;

  // The deadline counts from this call, so time that passes afterwards shortens the offer.
  static QByteArray JokerFor(Duration span) {
    return R"({"jokerPossible": true, "jokerApplicationDeadline": ")" + DateIn(span) + "\"}";
  }

  // The default reply offers no joker; pass JokerFor for an answer that should bring one.
  void Answer(int question, int index, const QByteArray& flow = "{}") {
    Questions().OnAnswerClick(index);
    Reply(Answers(question), flow);
  }
};

TEST_F(LiveQuiz, TheDeadlineFollowsTheServersClockWhenTheDevicesIsAnHourOff) {
  Time.ShiftDeviceClock(1h);
  StartQuiz();
  ASSERT_EQ(Time.Now() - NetworkTime::UtcNow(), 1h);
  Ask(1);
  EXPECT_EQ(Questions().Timer.Text, "10");
  Time.Advance(5s);
  EXPECT_EQ(Questions().Timer.Fill, 0.5);
  EXPECT_FALSE(Questions().Timer.IsRed);
  // At 9.9 s the remaining 0.1 s reads as 1: the text rounds up, so 0 shows only once the time is
  // over.
  Time.Advance(4900ms);
  EXPECT_EQ(Questions().Timer.Text, "1");
  EXPECT_TRUE(Questions().Timer.IsRed);
  EXPECT_FALSE(Questions().Locked());
  // At the full 10 s the press comes too late and no request may go out.
  Time.Advance(100ms);
  Questions().OnAnswerClick(kRight);
  Time.Advance(1s);
  EXPECT_EQ(Http.Count(Answers(1)), 0);
  EXPECT_EQ(Audio.Played.count("Timer"), 5);

  // A question that comes after its deadline is left to the server.
  Ask(2, -1s);
  Time.Advance(1s);
  EXPECT_EQ(Questions().Timer.Text, "0");
  EXPECT_FALSE(Questions().Locked());
}

TEST_F(LiveQuiz, TwoPressesSendOneAnswerAndAFailureAllowsAnother) {
  StartQuiz();
  Ask(1);
  Questions().OnAnswerClick(kWrong);
  // The first answer is still on its way, so only one request goes out. Its failure must clear the
  // mark on the wrong answer, or the player could not choose again.
  Questions().OnAnswerClick(kRight);
  Reply(Answers(1), R"({"message": "Ne"})", 400);
  EXPECT_EQ(Http.Count(Answers(1)), 1);
  EXPECT_NE(OpenPopup(), "");
  EXPECT_FALSE(Questions().Answers.At(kWrong)->Clicked);

  Answer(1, kRight);
  EXPECT_EQ(Http.Value(Answers(1), "answerId"), "11");
  Time.Advance(10s);
  // Once an answer is in, the countdown stays silent even as the deadline passes.
  EXPECT_FALSE(Audio.Played.contains("Timer"));
  Reveal(1);
  // The share is cut, so 62.5 shows as 62%. The id 99 belongs to no answer, which leaves the wrong
  // one, 12, at 0%.
  Receive("TRIVIA_QUIZ_ANSWER_SELECTION_STATS", R"({"11": 62.5, "99": 37.5})");
  EXPECT_EQ(Questions().Answers.At(kRight)->PercentText, "62%");
  EXPECT_EQ(Questions().Answers.At(kWrong)->PercentText, "0%");
  Time.Advance(2s);
  EXPECT_EQ(Questions().Shown, Stage::Correct);
  EXPECT_TRUE(Questions().CanAnswer());
}

TEST_F(LiveQuiz, EventsThatComeTwiceOrOutOfOrderChangeNothing) {
  StartQuiz();
  // This reveal comes before its question and must leave no trace when question 2 is asked.
  Reveal(2);
  Ask(2);
  Receive("TRIVIA_QUIZ_START");
  Receive("TRIVIA_QUIZ_NEW_QUESTION", "{}");
  Answer(2, kRight);
  // Neither question 2 again nor the older question 1 may clear the chosen answer. The reveal
  // below names no question and is ignored too.
  Ask(2);
  Ask(1);
  Reveal(1);
  Receive("TRIVIA_QUIZ_CORRECT_ANSWER", R"({"id": 22})");
  EXPECT_EQ(Questions().QuestionText, "Q2");
  EXPECT_TRUE(Questions().Answers.At(kRight)->Selected);

  Reveal(2);
  Time.Advance(2s);
  // A second reveal must not play the sound or show the result again.
  Reveal(2);
  Time.Advance(2s);
  EXPECT_TRUE(Questions().CanAnswer());
  EXPECT_EQ(Audio.Played.count("Achievements"), 1);
  Questions().UiClose();
  EXPECT_EQ(SoundManager::Instance().CurrentBgSound(), SOUND_NAME::BG_Home);
}

TEST_F(LiveQuiz, AnAnswerCountsWhenTheRevealOvertakesItsReply) {
  StartQuiz();
  Ask(1);
  Questions().OnAnswerClick(kRight);
  // The reveal comes while the answer is still open. The reply arrives within the 2 s before the
  // result, so the answer still counts.
  Reveal(1);
  Reply(Answers(1), "{}");
  Time.Advance(2s);
  EXPECT_EQ(Questions().Shown, Stage::Correct);
  EXPECT_TRUE(Questions().CanAnswer());
}

TEST_F(LiveQuiz, AMissedAnswerAsksForTheJokerWhoseOfferEndsAtItsDeadline) {
  StartQuiz();
  Ask(1, 3s);
  Reveal(1);
  // No answer was sent, so no reply could carry the offer, and the app asks for it on its own.
  Reply("GET /trivia-quizzes/7/questions/1/flow", JokerFor(6s));
  Time.Advance(4s);
  EXPECT_EQ(Questions().IncorrectText, "Vreme za odgovor je isteklo.");
  Questions().Joker_OnClick();
  // The second click sends nothing while the first is open. The refusal leaves the offer standing
  // until its deadline, 4 + 2 = 6 s after it came.
  Questions().Joker_OnClick();
  Reply(Answers(1), R"({"message": "Ne"})", 400);
  EXPECT_EQ(Http.Count(Answers(1)), 1);
  EXPECT_TRUE(Questions().JokerOffered);
  Time.Advance(2s);
  EXPECT_FALSE(Questions().JokerOffered);

  Ask(2);
  // The offer ran out unused, so the player only follows: the press sends nothing.
  Questions().OnAnswerClick(kRight);
  Reveal(2);
  Time.Advance(2s);
  EXPECT_TRUE(Questions().FollowAnswerInfo);
  EXPECT_EQ(Questions().Shown, Stage::Answering);
  EXPECT_EQ(Http.Count(Answers(2)), 0);
}

TEST_F(LiveQuiz, ALateJokerReplyBringsThePlayerBackAndTheOldOfferLeavesTheNewOneAlone) {
  StartQuiz();
  Ask(1);
  Answer(1, kWrong, JokerFor(5s));
  Reveal(1);
  Time.Advance(2s);
  Questions().Joker_OnClick();
  // Question 2 is already there when the joker is accepted, and the player must be able to answer
  // it.
  Ask(2);
  Reply(Answers(1));
  EXPECT_EQ(Questions().Next, Sequel::FollowButton);
  Answer(2, kWrong, JokerFor(20s));
  // 7 s have passed since the first offer, which ended at 5 s. Its end must not close the second,
  // which runs to 22 s.
  Time.Advance(5s);
  EXPECT_TRUE(Questions().JokerOffered);
}

TEST_F(LiveQuiz, AWaitingResultPageNeverReachesANewerQuestionOrAClosedScreen) {
  StartQuiz();
  Ask(1);
  Answer(1, kRight);
  Reveal(1);
  Time.Advance(1s);
  // One second is left before the result of question 1. It must be dropped, or it would cover
  // question 2.
  Ask(2);
  Time.Advance(2s);
  EXPECT_EQ(Questions().Shown, Stage::Answering);
  EXPECT_TRUE(Phone.NeverSleep);

  Answer(2, kWrong);
  Reveal(2);
  // Closing must also cancel the waiting result, or its sound would play in the hub.
  Questions().UiClose();
  Time.Advance(2s);
  EXPECT_FALSE(Audio.Played.contains("Fail"));
  EXPECT_FALSE(Phone.NeverSleep);
}

TEST_F(LiveQuiz, AFailedPictureLeavesTheTextAndALateOneIsDropped) {
  StartQuiz();
  Receive("TRIVIA_QUIZ_NEW_QUESTION", Question(1, 10s, "http://api.test/1.png"));
  Reply("GET /1.png", "", 404);
  Time.Advance(1s);
  // The question goes on without its picture, and its clock has not waited for it.
  EXPECT_EQ(Questions().Image.Url, "");
  EXPECT_EQ(Questions().Timer.Text, "9");

  Receive("TRIVIA_QUIZ_NEW_QUESTION", Question(2, 10s, "http://api.test/2.png"));
  EXPECT_TRUE(Http.IsOpen("GET /2.png"));
  // A new question cancels the open picture request, so the old picture cannot appear under the
  // new text.
  Ask(3);
  EXPECT_FALSE(Http.IsOpen("GET /2.png"));
  EXPECT_EQ(Questions().Next, Sequel::EndInfo);
}

TEST_F(LiveQuiz, TheQuizLogIsOffInProduction) {
  // Production goes first, so no line from the DEV round can be found in it.
  for (const auto environment : {Config::Environment::PRODUCTION, Config::Environment::DEV}) {
    Settings.ENV = environment;
    LaunchToHub();
    HoldQuiz(R"("status": "IN_PROGRESS", "userParticipationStatus": "ENROLLED")");
    Reply("GET /trivia-quizzes/7/questions/latest", Question(1));
    EXPECT_EQ(Log.Has("Trivia: "), environment == Config::Environment::DEV);
  }
  EXPECT_TRUE(Log.Has("Trivia: GetQuizLatestQuestion"));
}

TEST_F(LiveQuiz, TheHubFeedsOnlyAParticipantWhoStillFollows) {
  const QString latest = "GET /trivia-quizzes/7/questions/latest";
  LaunchToHub();
  // The user has not enrolled, so neither the start nor a question may open the screen.
  HoldQuiz(R"("timeToStart": "PT1M")");
  Receive("TRIVIA_QUIZ_START");
  Ask(1);
  EXPECT_FALSE(Questions().IsOpen);

  // Someone who dropped out still gets the latest question to watch, but cannot answer it.
  HoldQuiz(R"("status": "IN_PROGRESS", "userParticipationStatus": "DROPPED_OUT")");
  Reply(latest, Question(2));
  EXPECT_EQ(Questions().QuestionText, "Q2");
  EXPECT_FALSE(Questions().CanAnswer());
  Receive("TRIVIA_QUIZ_QUESTION_INTRO", R"({"intro": "Sledi"})");
  EXPECT_EQ(Questions().BreakInfo.Text, "Sledi");

  // Once the player has closed the screen, no later event may reopen it or fetch the question or
  // the winners.
  Questions().UiClose();
  Receive("TRIVIA_QUIZ_UPDATE", R"({"id": 7, "status": "IN_PROGRESS"})");
  Receive("TRIVIA_QUIZ_INTERLUDE");
  Ask(3);
  Receive("TRIVIA_QUIZ_END");
  EXPECT_FALSE(Questions().IsOpen || Questions().BreakInfo.IsOpen);
  EXPECT_EQ(Http.Count(latest), 1);
  EXPECT_EQ(Http.Count("GET /trivia-quizzes/latest/winners"), 0);

  Receive("TRIVIA_QUIZ_START");
  EXPECT_TRUE(Questions().Follow());
  EXPECT_EQ(Analytics.Events.count("kviz_pokretanje"), 1);
}
