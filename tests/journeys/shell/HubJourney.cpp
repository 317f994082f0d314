/*
 * Checks the hub against changing server state: giveaways, spent plays, the exit question, the log
 * and oversized values. Some changes are made before the launch and others while the hub is open,
 * which must then show them without a restart.
 */
#include "support/window/Journey.h"

namespace {

// A count equal to the limit, as in 10 of 10, means that no plays are left. The timeout of 12
// minutes 30 seconds is what the hub then counts down.
QJsonObject ReportOf(int count, int limit) {
  const QJsonObject rateLimit{{"count", count}, {"limit", limit}, {"timeout", "PT12M30S"}};
  return {{"id", 1},
          {"username", "medena_mila"},
          {"state", "NORMAL"},
          {"termsAccepted", true},
          {"adQuizParticipationReportResponse", QJsonObject{{"correctAnswerRateLimit", rateLimit}}}};
}

}  // namespace

struct HubJourney : Journey {};

TEST_F(HubJourney, ShowsTheUserTheGiveawayAndTheGames) {
  LaunchToHub();
  SeeText("UserNameText", "medena_mila");
  SeeText("Hive/PercentText", "72%");
  Screenshot("hub-video");

  Server.Control("giveaway", {{"multiplier", 3}});
  SeeText("CanPlayText", "3x");
  See("AdQuizMenuItemGiveawayButton");
  Screenshot("hub-giveaway");

  Server.Answer("GET /trivia-quizzes/available", R"({"id": 7, "timeToStart": "PT5H7M30S"})");
  Server.Fail("GET /super-challenges/available", 404);
  Tap("Nav_QUIZ");
  // PT5H7M30S is 5 hours, 7 minutes and 30 seconds; the tile drops the seconds.
  SeeText("QuizTile/Subtitle", "05:07h");
  Screenshot("hub-games");

  Press(Qt::Key_Escape);
  See("Popup_exit_game_popup");
  Screenshot("hub-exit");
  Tap("BottomButton");
  See("GamePage");
}

TEST_F(HubJourney, CountsDownWhenThePlaysAndTheBudgetAreSpent) {
  Server.Answer("GET /users/me", QJsonDocument(ReportOf(10, 10)).toJson());
  Server.Control("budget", {{"percentage", 0}});
  LaunchToHub();
  // Matches the minutes alone, because the seconds are already running.
  SeeText("Timer", "12:");
  See("Hive/TimerText");
  EXPECT_EQ(CountOf("PlayVideo"), 0);
  Screenshot("hub-spent");
}

TEST_F(HubJourney, TheLogIsOneKeyAway) {
  LaunchToHub();
  Press(Qt::Key_F12);
  SeeText("LogViewer", "Socket: OnConnect!");
  Screenshot("log-viewer");
  Tap("Back");
  See("Home");
}

TEST_F(HubJourney, AFortyCharacterNameAndTenDigitBalancesFitTheHeader) {
  const QString name = QString("medena_mila_iz_najdalje_kosnice_na_svetu").left(40);
  // left() cuts a longer text, and this catches a shorter one.
  ASSERT_EQ(name.size(), 40);
  const QJsonObject patch{{"username", name},
                          {"tokens", 9876543210LL},
                          {"diamonds", 9876543210LL},
                          {"jokers", 1234567890},
                          {"swappers", 1234567890}};
  Server.Control("patchUser", {{"username", "medena_mila"}, {"patch", patch}});
  LaunchToHub(name);
  // 9,876,543,210 g is 9.8765 kt. The display cuts it to 9.87, where rounding would give 9.88.
  SeeText("TokensText", "9.87kt");
  Screenshot("hub-long-name");
}
