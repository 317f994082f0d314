/*
 * Plays the games of the tour: the video quiz, the live quiz, the super challenge and the
 * challenge. In the live quiz and the super challenge the code asks the server for a step, waits
 * for its sign on the screen and only then goes on. PlayLiveQuiz opens the quiz tab, and it and
 * PlaySuperChallenge close their pages at the end, because the next game's tile is tapped there.
 */
#include "trials/Tour.h"

void Tour::PlayVideoQuiz() {
  Server.Control("survey", {{"username", "medena_mila"}});
  // Set before the video starts, as the survey's buttons are tapped right after its question.
  Server.PatchUser("medena_mila", {{"settings", QJsonObject{{"userProfilingStatus", "PENDING"}}}});
  TapEach({"PlayVideo", "Spin"});
  See("answer_*", 60s);
  TapText("Zrno");
  TapEach({"SurveyStartButton", "StartInfoModal", "Agree", "ShowStopModal", "TopButton", "OneButton"});
}

void Tour::PlayLiveQuiz() {
  const auto step = [this](const QString& to) { return Server.Control("quizStep", {{"to", to}}); };
  Server.Control("quiz", {{"ms", 600'000}});
  Tap("Nav_QUIZ");
  TapText("Rang-lista kviza");
  See("Player_0");
  TapEach({"Back", "QuizTile", "InfoBtn", "Back", "Apply"});
  See("HolderApplied");
  // The first step must not be sent before the app is in the room to hear it.
  AwaitRoom("trivia-quiz:");
  step("intro");
  See("Intro");
  Settle();
  // The step returns the id of a wrong answer, so the tour loses this question on every run.
  Tap("answer_" + QString::number(step("question")["wrongId"].toInteger()));
  See("SelectedObject");
  step("end");
  TapEach({"QuizResults/Back", "QuizPage/Back"});
}

void Tour::PlaySuperChallenge() {
  TapEach({"SuperChallengeTile", "ApplyButton", "TopButton"});
  See("Applied");
  AwaitRoom("super-challenge:");
  Server.Control("stepSuperChallenge");
  See("InterludeText");
  Settle();
  Server.Control("stepSuperChallenge");
  See("Note_go");
  Tap("answer-1");
  // The end must not overtake the answer on its way.
  Await("the verdict", [this] { return CountOf("CorrectObject") + CountOf("IncorrectObject") == 1; });
  Server.Control("stepSuperChallenge");
  TapEach({"SuperResults/Back"});
  // The answer is drawn at random, and a winner may be asked to rate the app.
  if (CountOf("RateApp") > 0) TapEach({"NotNow"});
  TapEach({"SuperChallengePage/Back"});
}

void Tour::PlayChallenge() {
  // With the outcome fixed, the same buttons follow each time.
  Server.PatchConfig({{"challengeOutcome", "LOST"}});
  TapEach({"ChallengeTile", "Type_yellow/PlayBtn", "answer-1", "Close", "OpenHistory", "Back", "ChallengePage/Back"});
}
