/*
 * Takes part in a super challenge that moves from stage to stage when the test calls Step, so a
 * stage can be checked before the next begins. OpenPage and Apply have to come first: Apply waits
 * for the room through which the client follows the challenge. Within a question, the reading and
 * preview times set by each test still run on their own.
 */
#include <QQuickItem>

#include "support/window/Journey.h"

struct SuperChallengeJourney : Journey {
  SuperChallengeJourney()
      : Journey({{"superChallengeStepped", true},
                 {"superChallengeWait", 600'000},
                 {"superChallengeTimeout", 50'000},
                 {"superChallengePicture", false}}) {}

  void OpenPage() {
    LaunchToHub();
    Tap("Nav_QUIZ");
    // The wait of 600000 ms is ten minutes, so a countdown just begun reads 09 and some seconds.
    SeeText("SuperChallengeTile/Subtitle", "09:");
    Tap("SuperChallengeTile");
    See("SuperChallengePage");
  }

  void Apply() {
    Tap("ApplyButton");
    SeeText("Popup_super_ch_popup_apply", "500g");
    Tap("TopButton", 2);
    See("Applied");
    // A step taken before the client has joined the room could pass it by.
    Await("the room", [this] { return !Server.Rooms().filter("super-challenge:").isEmpty(); });
  }

  void Step() { Server.Control("stepSuperChallenge"); }
  QString RightAnswer() { return Server.Control("rightAnswer")["text"].toString(); }
};

TEST_F(SuperChallengeJourney, IsWonThroughItsThreeStagesDespiteTheTapGuard) {
  Server.PatchConfig(
      {{"superChallengeReading", 5000}, {"superChallengePreview", 4000}, {"superChallengeRivals", "slow"}});
  OpenPage();
  Screenshot("super-apply");
  Apply();
  EXPECT_EQ(Server.User("medena_mila")["tokens"], 248'000);
  Screenshot("super-applied");

  Step();
  SeeText("InterludeText", "Pripremi se!");
  Screenshot("super-interlude");

  Step();
  See("ClickPreventQuestionInfo");
  EXPECT_EQ(CountOf("answer-*"), 0);
  Screenshot("super-reading");
  Tap("QuestionText", 4);
  See("ClickPrevent");
  Screenshot("super-blocked");

  // Kept to compare once answers open: the buttons must not shift under a finger.
  const QPointF place = See("answer-1").mapToScene({});
  Screenshot("super-preview");
  See("Note_go");
  SeeNo("ClickPrevent");
  EXPECT_EQ(See("answer-1").mapToScene({}), place);
  Screenshot("super-answerable");
  TapText(RightAnswer());
  See("CorrectObject");
  Screenshot("super-correct");

  Step();
  SeeText("WinHolder/WinAward", "kg");
  Screenshot("super-won");
  PullPastEnd("List");
  Await("the second page", [this] { return See("List").property("count").toInt() > 40; });
  Tap("Back");
  SeeNo("SuperResults");
}

TEST_F(SuperChallengeJourney, IsLostToFasterPlayersAndTheNextOneFillsUp) {
  Server.PatchConfig({{"superChallengeReading", 200},
                      {"superChallengePreview", 0},
                      {"superChallengeRivals", "fast"},
                      {"superChallengePicture", true}});
  OpenPage();
  Apply();
  Step();
  Step();
  See("Note_go");
  See("QuestionImage");
  Screenshot("super-picture");
  Tap("answer-2", 2);
  SeeNo("Note_go");
  // Either mark will do, since answer-2 may be right or wrong, but there must be exactly one.
  Await("the answer", [this] { return CountOf("CorrectObject") + CountOf("IncorrectObject") == 1; });
  EXPECT_EQ(Server.Count("POST /super-challenges/{challengeId}/answer"), 1);

  Step();
  See("InfoHolder");
  Screenshot("super-lost");
  Tap("Back");
  See("Apply");
  Await("the next challenge to fill", [this] {
    // Repeated with each try until the limit shows, since the next challenge may not be open yet
    // at the first.
    Server.Control("fillSuperChallenge");
    return CountOf("Limit") > 0;
  });
  SeeText("Participants", "120/120");
  Screenshot("super-limit");
  Step();
  // Sent after the step, so that it carries the state the step has led to.
  Server.Emit("SUPER_CHALLENGE_UPDATE", Server.Call("medena_mila", "GET /super-challenges/available").toObject());
  See("Start");
  Screenshot("super-started");

  Tap("Info");
  See("InfoPage");
  Screenshot("super-rules");
  Tap("Back");
  See("SuperChallengePage");
  Tap("Back");
  See("GamePage");
}
