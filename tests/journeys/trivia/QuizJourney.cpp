/*
 * Plays the trivia quiz against a server that moves on only when a test tells it to. Enrol creates
 * the quiz, launches the app, applies and waits for the quiz's room; after that Step puts the next
 * phase on air and keeps the server's reply in _onAir. Button and SeeQuestion read that reply, so
 * they need a Step before them. Ask and Answer join these into one question and one given answer.
 */
#include <QQuickItem>

#include "support/window/Journey.h"

struct QuizJourney : Journey {
  // Three questions make a whole quiz, and a minute for each answer leaves time for screenshots.
  QuizJourney() : Journey({{"quizManual", true}, {"quizQuestionCount", 3}, {"quizAnswerMs", 60'000}}) {}

  void OpenLobby() {
    Tap("Nav_QUIZ");
    Tap("QuizTile");
    See("QuizPage");
  }

  void Enrol(const QJsonObject& quiz = {}) {
    const QString room = "trivia-quiz:" + QString::number(Server.Control("quiz", quiz).toInteger());
    LaunchToHub();
    OpenLobby();
    Tap("Apply");
    See("HolderApplied");
    // The room is named after the id that the server gave the quiz. Waiting for it keeps the first
    // Step from being sent before the app is there to hear it.
    Await("the quiz's room", [&] { return Server.Rooms().contains(room); });
  }

  // Each step replaces the whole reply. A test that looks for a button after "reveal" therefore
  // needs that reply to carry the answer ids too.
  void Step(const QString& to) { _onAir = Server.Control("quizStep", {{"to", to}}).toObject(); }
  // A key missing from the reply reads as 0 and would give "answer_0", not an error.
  QString Button(const QString& which) const { return "answer_" + QString::number(_onAir[which].toInteger()); }
  void SeeQuestion() { SeeText("QuestionText", _onAir["text"].toString()); }

  void Ask() {
    Step("question");
    SeeQuestion();
  }

  void Answer(const QString& which) {
    Tap(Button(which), 2);
    See(Button(which) + "/SelectedObject");
  }

 private:
  QJsonObject _onAir;
};

TEST_F(QuizJourney, AQuizIsWon) {
  Enrol();
  Screenshot("trivia-applied");
  Step("start");
  SeeText("InfoText", "ti si u igri");
  Screenshot("trivia-started");
  Step("intro");
  See("Intro");
  Screenshot("trivia-intro");

  Ask();
  Screenshot("trivia-question");
  Answer("rightId");
  Screenshot("trivia-answered");
  Step("reveal");
  See("CorrectGo");
  Screenshot("trivia-correct");
  Step("outro");
  See("Outro");
  Screenshot("trivia-outro");
  Step("interlude");
  See("Interlude");

  Ask();
  See("QuestionImage");
  Screenshot("trivia-picture");
  Answer("rightId");
  Ask();
  Answer("rightId");
  Step("end");
  // 12,400 is the balance before the prize, so the difference is what the server paid, and the
  // screen must show the same amount.
  const int award = Server.User("medena_mila")["diamonds"].toInt() - 12'400;
  EXPECT_EQ(TextOf("WinAward"), QString::number(award));
  // One application and three answers make four requests, although Answer gives Tap a 2 each time.
  EXPECT_EQ(Server.Count("POST /trivia-quizzes/*"), 4);
  Screenshot("trivia-won");

  PullPastEnd("ListGO");
  Await("more winners", [&] { return See("ListGO").property("count").toInt() > 19; });
  Tap("Back");
  See("RateApp");
}

TEST_F(QuizJourney, AJokerSavesThePlayerOnceAndThenTheyWatch) {
  Enrol();
  Ask();
  Answer("wrongId");
  Step("reveal");
  See("JokerGo");
  Screenshot("trivia-joker");
  Tap("Joker", 2);
  See("JokerGoInfo");
  Screenshot("trivia-saved");
  EXPECT_EQ(Server.User("medena_mila")["jokers"], 13);

  Ask();
  Answer("wrongId");
  Step("reveal");
  Tap("FollowBtnGo");
  See("FollowInfoGo");
  // The joker was used on the first question, so a second wrong answer must not offer another.
  EXPECT_EQ(CountOf("JokerGo"), 0);
  Screenshot("trivia-out");

  Ask();
  // Tapped directly and not through Answer, which would wait for the answer to be marked as
  // selected; a player who is out gets an explanation instead.
  Tap(Button("rightId"));
  See("FollowAnswerInfoGo");
  Step("reveal");
  See(Button("rightId") + "/CorrectObject");
  SeeText(Button("rightId") + "/PercentText", "%");
  Screenshot("trivia-watching");
  Step("end");
  See("InfoHolder");
  Screenshot("trivia-lost");
  Tap("Back");
  See("Apply");
}

TEST_F(QuizJourney, AfterTheChannelIsCutThePlayerIsBackOnTheQuestionOnAir) {
  // Without rivals the player wins alone, which is why the end shows the award but no list of
  // winners.
  Enrol({{"rivals", 0}});
  Ask();
  Answer("rightId");
  // Refusing comes before the cut, so the app cannot reconnect until the next question has gone
  // out. It misses that step and has to learn the question on air when it gets back in.
  Server.Control("tuneSockets", {{"refuse", true}});
  Server.DropSockets();
  Step("question");
  Server.Control("tuneSockets", {{"refuse", false}});
  SeeQuestion();
  Screenshot("trivia-reconnected");
  Answer("rightId");

  // The next question waits until the app is in a quiz room again.
  Await("the rooms", [&] { return !Server.Rooms().filter("trivia-quiz").isEmpty(); });
  Ask();
  Answer("rightId");
  Step("end");
  SeeText("WinAward", "15.000");
  EXPECT_EQ(CountOf("ListGO"), 0);
  Screenshot("trivia-won-alone");
}

TEST_F(QuizJourney, TheLobbyFollowsTheQuizAndExplainsIt) {
  LaunchToHub();
  OpenLobby();
  See("ApplyTutorial");
  Screenshot("trivia-lobby");
  Tap("InfoBtn");
  SeeText("Pobednici dele fond");
  Screenshot("trivia-rules");
  Tap("Back");
  Tap("About");
  SeeText("PageTitle", "Kako se igra");
  Screenshot("trivia-about");
  Tap("Back");

  Server.Control("quiz", {{"type", "TRANSFER"}, {"stake", 0}, {"opensIn", 3'600'000}, {"ms", 7'500'000}});
  See("HolderWait");
  See("BearSuperObj");
  EXPECT_EQ(CountOf("Price"), 0);
  Screenshot("trivia-transfer");
  Tap("InfoBtn");
  SeeText("Fond se prenosi");
  Tap("Back");

  Server.Control("noQuiz");
  // The sockets are cut after the quiz is gone, so the lobby meets the empty state when it
  // connects again.
  Server.DropSockets();
  See("HolderInfo");
  Screenshot("trivia-none");
  Tap("JokerInfo");
  Screenshot("trivia-joker-info");
  Tap("Buy");
  See("Nav_SHOP");
}

TEST_F(QuizJourney, BothRankingsLoadTheirLaterPages) {
  LaunchToHub();
  Tap("Nav_QUIZ");
  TapText("Rang-lista kviza");
  SeeText("Place_1", "medena_mila");
  EXPECT_EQ(CountOf("MyRank"), 0);
  Screenshot("trivia-rank-week");
  const auto pullSecondPage = [&] {
    PullPastEnd("List");
    // The first three places stand on the podium and the list begins with the fourth, so 37 rows
    // reach place 40.
    Await("the second page", [&] { return See("List").property("count").toInt() == 37; });
  };
  pullSecondPage();

  Tap("AllTimeToggle");
  SeeText("MyRank", "86.3k");
  SeeText("Player_0", "4.");
  pullSecondPage();
  Screenshot("trivia-rank-all-time");
  Tap("Back");

  Server.Answer("GET /trivia-quizzes/rankings/week", "[]");
  Server.Answer("GET /trivia-quizzes/rankings/all-time", "[]");
  // With no rank of the player's own to be had, MyRank falls back to "_.".
  Server.Fail("GET /trivia-quizzes/rankings/all-time/me", 404);
  TapText("Rang-lista kviza");
  // An empty first page only ends the paging: the places shown before stay below an empty podium.
  SeeText("MyRank", "_.");
  SeeNo("Place_1");
  SeeText("Player_0", "4.");
  EXPECT_EQ(CountOf("NoItems"), 0);
  Screenshot("trivia-rank-emptied");
}
