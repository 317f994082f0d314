/*
 * Plays challenges against an opponent whose result the test fixes in advance, and checks awards,
 * limits and balance. Play sets the outcome and opens a question, Answer asks the server which
 * button is right, and the result screen follows. The outcome lives in the server's config, so it
 * holds until the next Play changes it.
 */
#include "support/window/Journey.h"

struct ChallengeJourney : Journey {
  // The long times keep a challenge from running out while a test takes its screenshots.
  ChallengeJourney()
      : Journey({{"challengeTimeout", 50'000},
                 {"challengePairing", "instant"},
                 {"challengePairingDelay", 600'000},
                 {"challengePicture", false}}) {}

  void OpenPage(const QString& username = "medena_mila") {
    LaunchToHub(username);
    Tap("Nav_QUIZ");
    Tap("ChallengeTile");
    See("ChallengePage/Hive");
  }

  void Play(const QString& card, const QString& outcome) {
    Server.PatchConfig({{"challengeOutcome", outcome}});
    Tap("Type_" + card + "/PlayBtn", 2);
    See("answer-1");
  }

  void Answer(bool right) {
    const int rightIndex = Server.Control("rightAnswer")["index"].toInt();
    // The server's index starts at 0 and the buttons at 1. A wrong answer is the next button,
    // wrapping at four: with index 3, the right one is answer-4 and the wrong one answer-1.
    Tap(QString("answer-%1").arg((rightIndex + (right ? 0 : 1)) % 4 + 1), 2);
  }

  qint64 Tokens() { return Server.User("medena_mila")["tokens"].toInteger(); }
};

TEST_F(ChallengeJourney, IsWonAfterASwapAndThenLost) {
  OpenPage();
  Screenshot("challenge-page");
  Play("purple", "WON");
  Screenshot("challenge-question");

  // Turned on after the first question, so that a picture shows that the swap brought a new one.
  Server.PatchConfig({{"challengePicture", true}});
  Tap("SwapperBtn", 2);
  See("QuestionImage");
  Screenshot("challenge-swapped");
  EXPECT_EQ(Server.User("medena_mila")["swappers"], 8);
  Answer(true);
  SeeText("Win/Mine/AwardText", "1.25kg");
  SeeText("Win/Opponent/AwardText", "-1kg");
  Screenshot("challenge-won");
  EXPECT_EQ(Tokens(), 248'500 + 1250);
  EXPECT_EQ(Server.Count("POST /challenges/{challengeId}/answers"), 1);
  Tap("Close");
  SeeText("Type_purple/Limit", "1/5");

  Play("yellow", "LOST");
  Answer(false);
  See("Lose/Mine/Incorrect");
  Screenshot("challenge-lost");
  // The win added 1250 and this loss takes 200: 248500 + 1250 - 200 = 249550.
  EXPECT_EQ(Tokens(), 248'500 + 1250 - 200);
}

TEST_F(ChallengeJourney, IsTiedOrLeftPendingAndTheFinishedOnesAreListed) {
  OpenPage();
  Play("green", "TIE");
  Answer(true);
  See("Tie");
  EXPECT_EQ(TextOf("Mine/TimeText"), TextOf("Opponent/TimeText"));
  Screenshot("challenge-tied");
  Tap("Close");
  SeeText("Type_green/Limit", "1/3");

  Server.PatchConfig({{"challengePairing", "later"}});
  Play("blue", "WON");
  Answer(true);
  const QString time = TextOf("Pending/Mine/TimeText");
  // Counts cannot be negative, so a sum of 0 means that neither is there.
  EXPECT_EQ(CountOf("Opponent") + CountOf("AwardText"), 0);
  Screenshot("challenge-pending");
  Tap("Close");
  SeeText("Type_blue/Score", time);
  Screenshot("challenge-waiting");

  Tap("OpenHistory");
  SeeText("challenge-*", "1. ");
  EXPECT_THAT(TextOf("challenge-*").toStdString(), testing::HasSubstr("Nerešeno"));
  Screenshot("challenge-history");
}

TEST_F(ChallengeJourney, ANewcomerHasNoHistoryNoSwapperAndNoHoneyForAStake) {
  OpenPage("nova_nina");
  Tap("OpenHistory");
  See("History/NoItems");
  Screenshot("challenge-history-empty");
  Tap("Back");
  Tap("Info");
  See("InfoPage");
  Screenshot("challenge-rules");
  Tap("Back");

  Tap("Type_purple/PlayBtn");
  SeeText("Popup_api_error", "Nemaš dovoljno meda.");
  Tap("OneButton");

  // Two challenges played straight through the server leave one of the three that green allows, so
  // the one played in the window uses up the limit.
  for (int played = 0; played < 2; ++played) {
    const QJsonValue challenge = Server.Call("nova_nina", "POST /challenges", {{"typeId", 2}});
    Server.Call("nova_nina", QString("POST /challenges/%1/answers").arg(challenge["id"].toInt()),
                {{"answerId", Server.Control("rightAnswer")["id"]}, {"answerTime", 3000}});
  }
  Play("green", "WON");
  EXPECT_EQ(CountOf("SwapperBtn"), 0);
  Server.Control("challengeBudget", {{"percentage", 0}});
  Answer(true);
  Tap("Win/Close");
  See("Type_green/LimitReach");
  See("Hive/TimerText");
  Screenshot("challenge-spent");
}
