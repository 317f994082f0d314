/*
 * Checks the winners shown after a quiz and the rankings of the week and of all time, above all
 * which rows are left out of the lists and when paging ends. Both come in pages, and the screens
 * ask for the next one when a list is pulled past its end.
 */
#include <QJsonArray>
#include <QJsonDocument>

#include "games/trivia/QuizFixture.h"
#include "games/trivia/QuizRank.h"
#include "games/trivia/QuizResults.h"
#include "shell/device/RateApp.h"

using Scripts::TriviaQuizzes::QuizRank;
using Scripts::TriviaQuizzes::QuizResults;

struct QuizStandings : QuizFixture {
  // Serves as winners and as ranks. The user has the id 1.
  static QByteArray Players(const std::vector<int>& ids) {
    QJsonArray rows;
    for (const int id : ids) rows.append(QJsonObject{{"rank", id}, {"award", 1200}, {"user", QJsonObject{{"id", id}}}});
    return QJsonDocument(rows).toJson();
  }

  // Goes through a whole quiz each time, so a test can call it twice. The question and break
  // screens must be closed whatever the reply, also after an error.
  void EndQuiz(const QByteArray& winners, int status = 200) {
    StartQuiz();
    Ask(1);
    Receive("TRIVIA_QUIZ_QUESTION_OUTRO");
    Receive("TRIVIA_QUIZ_END");
    Reply(Winners, winners, status);
    EXPECT_FALSE(Questions().IsOpen || Questions().BreakInfo.IsOpen);
  }

  const QString Winners = "GET /trivia-quizzes/latest/winners";
  const QString Week = "GET /trivia-quizzes/rankings/week";
  const QString AllTime = "GET /trivia-quizzes/rankings/all-time";
};

TEST_F(QuizStandings, TheWinnersLeaveOutTheUserAndOnlyAWinAsksForARating) {
  EndQuiz(Players({2}));
  EXPECT_FALSE(QuizResults::Instance().IsWinner);
  // A page that holds only the user is not the last.
  for (const int id : {1, 3}) {
    QuizResults::Instance().List.PulledPastEnd();
    Reply(Winners, Players({id}));
  }
  // Page 1 gives one row, the user's own page none and the last page one.
  EXPECT_EQ(QuizResults::Instance().List.Count, 2);
  QuizResults::Instance().Close();
  EXPECT_FALSE(RateApp::Instance().IsOpen);

  EndQuiz(Players({2, 1}));
  EXPECT_EQ(QuizResults::Instance().WinAward, "1.200");
  EXPECT_EQ(QuizResults::Instance().List.Count, 1);
  QuizResults::Instance().Close();
  EXPECT_TRUE(RateApp::Instance().IsOpen);
}

TEST_F(QuizStandings, WithoutWinnersOnlyAPopupShows) {
  EndQuiz("[]");
  EXPECT_EQ(OpenPopup(), "quiz_no_results");
  EXPECT_FALSE(QuizResults::Instance().IsOpen || Phone.NeverSleep);
  Popup::Instance().OneButton_OnClick();
  // Closing the popup asks for the available quiz again, and a 404 says there is none.
  Reply("GET /trivia-quizzes/available", "", 404);

  EndQuiz(R"({"message": "Ne"})", 400);
  EXPECT_NE(OpenPopup(), "");
  EXPECT_FALSE(QuizResults::Instance().IsOpen || Phone.NeverSleep);
}

TEST_F(QuizStandings, AnEmptyWeekGivesWayAndThePodiumIsLeftOutOfTheFirstPageOnly) {
  LaunchToHub();
  QuizRank& rank = QuizRank::Instance();
  rank.Open();
  // Without rows for the week, the screen switches to the all-time ranking, which then makes its
  // own request.
  Reply(Week, "[]");
  EXPECT_FALSE(rank.HasWeek || rank.IsWeek);
  Reply(AllTime, Players({2, 3, 4, 5}));
  // A missing own rank only leaves a placeholder; it is not worth an error popup.
  Reply(AllTime + "/me", "", 500);
  EXPECT_EQ(rank.AllTime.MyRankText, "_.");
  EXPECT_EQ(OpenPopup(), "");
  rank.AllTime.List.PulledPastEnd();
  Reply(AllTime, Players({6, 7}));
  EXPECT_EQ(Http.Value(AllTime, "page"), "2");
  // Of the first four, three stand on the podium and one is listed. The second page is listed
  // whole: 1 + 2 = 3, starting at place 5.
  EXPECT_EQ(rank.AllTime.List.Count, 3);
  EXPECT_EQ(rank.AllTime.List.Row(0)["place"], "5.");

  // An empty first page only ends the paging: the rows stay, and there is no empty view.
  rank.Tab_OnClick(true);
  Reply(Week, "[]");
  Reply(AllTime, "[]");
  EXPECT_EQ(rank.AllTime.List.Count, 3);
  EXPECT_FALSE(rank.AllTime.List.NoItems);
  EXPECT_EQ(rank.AllTime.TopPlaces.Count, 0);
  rank.AllTime.List.PulledPastEnd();
  EXPECT_FALSE(Http.IsOpen(AllTime));

  rank.Close();
  rank.Open();
  Reply(Week, Players({2, 1}));
  EXPECT_TRUE(rank.HasWeek);
  // Both players stand on the podium. The list is empty, but that must not count as having no
  // items.
  EXPECT_EQ(rank.Week.TopPlaces.Count, 2);
  EXPECT_FALSE(rank.Week.MyRank || rank.Week.List.NoItems);
}
