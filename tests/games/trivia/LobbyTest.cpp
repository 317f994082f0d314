/*
 * Takes the quiz lobby through its phases by letting time pass, answering requests and pushing the
 * start, and checks its countdown and music. Each test first puts a quiz into the hub, from which
 * the lobby takes what it shows.
 */
#include "games/trivia/QuizFixture.h"
#include "games/trivia/QuizPage.h"
#include "shell/media/SoundManager.h"

using Scripts::TriviaQuizzes::QuizPage;

struct QuizLobby : QuizFixture {
  void OpenWith(const QByteArray& members) {
    LaunchToHub();
    HoldQuiz(members);
    // Open(false) shows the quiz the hub already holds; a plain Open() asks the server again.
    Lobby().Open(false);
  }

  static QuizPage& Lobby() { return QuizPage::Instance(); }
};

TEST_F(QuizLobby, GoesFromWaitingThroughTheApplicationToTheStart) {
  const QString apply = "POST /trivia-quizzes/7/applications";
  OpenWith(R"("timeToStart": "PT90S", "timeToApplicationStart": "PT30S", "awardsBudget": 1500000, "stake": 1500)");
  EXPECT_EQ(Lobby().Shown, QuizPage::Phase::Wait);
  EXPECT_EQ(Lobby().Award, "1.500.000");
  // The application opens after 30 of the 90 seconds, which leaves 01:00m to the start.
  Time.Advance(30s);
  EXPECT_EQ(Lobby().Shown, QuizPage::Phase::Apply);
  EXPECT_EQ(Lobby().Timer, "01:00m");

  Lobby().Apply_OnClick();
  Reply(apply, R"({"message": "Ne"})", 400);
  EXPECT_TRUE(Lobby().ApplyTutorial);
  Lobby().Apply_OnClick();
  // The second click falls while the request is open and sends nothing. With the refused one, that
  // makes two requests.
  Lobby().Apply_OnClick();
  Reply(apply);
  EXPECT_EQ(Http.Count(apply), 2);
  Reply("GET /trivia-quizzes/available", R"({"id": 7, "timeToStart": "PT60S", "userParticipationStatus": "ENROLLED"})");
  EXPECT_EQ(Lobby().Shown, QuizPage::Phase::Applied);
  EXPECT_FALSE(Lobby().ApplyTutorial);
  EXPECT_THAT(Analytics.Events, testing::IsSupersetOf({"kviz_page", "kviz_prijava"}));

  // The broadcast can come before the lobby's own tick.
  Time.Advance(59500ms);
  Receive("TRIVIA_QUIZ_START");
  // The lobby's own tick at 60 s comes after the start and must not undo it.
  Time.Advance(1s);
  EXPECT_EQ(Lobby().Shown, QuizPage::Phase::Start);
  EXPECT_EQ(Lobby().Timer, "00:00m");
  EXPECT_TRUE(Lobby().InfoText.value().contains("ti si u igri"));
  EXPECT_EQ(SoundManager::Instance().CurrentBgSound(), SOUND_NAME::BG_TriviaQuiz);
}

TEST_F(QuizLobby, TheCountdownStopsWhenTheQuizDisappearsOrTheLobbyCloses) {
  OpenWith(R"("timeToStart": "PT90S")");
  Lobby().Open();
  Reply("GET /trivia-quizzes/available", "", 404);
  // The timer still reads 01:30m after two minutes, so the countdown has really stopped.
  Time.Advance(2min);
  EXPECT_EQ(Lobby().Shown, QuizPage::Phase::NoQuiz);
  EXPECT_EQ(Lobby().Timer, "01:30m");

  HoldQuiz(R"("timeToStart": "PT90S", "timeToApplicationStart": "PT30S")");
  Lobby().Open(false);
  Scripts::Homes::Home::Instance().Page("SHOP");
  EXPECT_FALSE(Lobby().IsOpen || Phone.NeverSleep);
  // The opening of the application would otherwise bring the lobby's music into the shop.
  const SOUND_NAME shopMusic = SoundManager::Instance().CurrentBgSound();
  Time.Advance(2min);
  EXPECT_EQ(SoundManager::Instance().CurrentBgSound(), shopMusic);
}
