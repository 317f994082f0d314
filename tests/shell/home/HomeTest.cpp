/*
 * Exercises the hub once it is launched: the game tiles fed by requests and socket broadcasts,
 * page changes, reconnects, the return from the background, the limit meter and the countdowns.
 * What has to count from the start is patched before LaunchToHub. Tests then read the current page
 * through Shown, and ShowLimits changes the user's limits while the app runs. Waits are passed
 * with Time.Advance, so even one of 26 hours can be checked down to its single request.
 */
#include "backend/signin/UserDataManager.h"
#include "commerce/auctions/BidPopup.h"
#include "commerce/auctions/InfoPopup.h"
#include "games/adquiz/AdQuizPrice.h"
#include "games/adquiz/AdQuizQuestionFactory.h"
#include "games/adquiz/VideoController.h"
#include "games/challenge/ChallengePage.h"
#include "games/profiling/Profiling.h"
#include "games/superchallenge/SuperChallengePage.h"
#include "games/trivia/QuizPage.h"
#include "games/trivia/QuizRank.h"
#include "shell/home/GamePage.h"
#include "shell/home/Home.h"
#include "shell/home/HomePage.h"
#include "shell/news/News.h"
#include "social/profile/UserProfile.h"
#include "social/teams/MessagesPopup.h"
#include "support/app/AppTest.h"

using namespace Scripts::Homes;
using testing::ElementsAre;

struct Hub : AppTest {
  template <class Page>
  static Page& Shown() {
    // The cast throws if Home shows another kind of page, so a wrong page fails the test instead
    // of being read.
    return dynamic_cast<Page&>(*Home::Instance().Content.value());
  }

  // The report is put into the JSON as it is, so it can be an object or null. The patch changes
  // only what the server would answer; LoadMe is what brings it into the app.
  void ShowLimits(const QByteArray& report) {
    PatchMe(R"({"adQuizParticipationReportResponse": )" + report + "}");
    UserDataManager::Instance().LoadMe();
    Time.Advance();
  }
};

TEST_F(Hub, ABroadcastKeepsTheUsersParticipationAndAnotherQuizMovesTheRoom) {
  LaunchToHub();
  // Drops what the launch emitted, since the comparison below is exact and in order.
  Socket.Emits.clear();
  Home::Instance().Page("QUIZ");
  Reply("GET /trivia-quizzes/available", R"({"id": 7, "timeToStart": "PT10M", "userParticipationStatus": "ENROLLED"})");
  // No participation status comes with a broadcast. For the same id 7 the ENROLLED from the reply
  // is kept, while id 8 is another quiz and starts without one.
  Receive("TRIVIA_QUIZ_UPDATE", R"({"id": 7, "timeToStart": "PT9M"})");
  EXPECT_EQ(Shown<GamePage>().Quiz, GamePage::Tile::Applied);

  Receive("TRIVIA_QUIZ_UPDATE", R"({"id": 8, "timeToStart": "PT9M"})");
  EXPECT_EQ(Shown<GamePage>().Quiz, GamePage::Tile::Play);
  EXPECT_THAT(Socket.Emits, ElementsAre("join trivia-quiz:7", "leave trivia-quiz:7", "join trivia-quiz:8"));

  // Someone who does not take part learns of the next quiz only by asking.
  Time.Advance(9min);
  // Here 404 is the ordinary answer for no quiz, so the tile empties and no error popup opens.
  Reply("GET /trivia-quizzes/available", "", 404);
  EXPECT_EQ(Shown<GamePage>().Quiz, GamePage::Tile::NoData);
  EXPECT_EQ(OpenPopup(), "");
}

TEST_F(Hub, AFullSuperChallengeIsClosedOnlyToThoseWhoHaveNotApplied) {
  LaunchToHub();
  Home::Instance().Page("QUIZ");
  Reply("GET /super-challenges/available", R"({"id": 3, "participantLimit": 2, "userApplied": true})");
  // Two of two places are taken, but userApplied from the reply is kept for id 3 and outweighs the
  // limit. Challenge 4 has no such mark and shows the limit.
  Receive("SUPER_CHALLENGE_UPDATE", R"({"id": 3, "participantCount": 2, "participantLimit": 2})");
  EXPECT_EQ(Shown<GamePage>().SuperChallenge, GamePage::Tile::Applied);
  Receive("SUPER_CHALLENGE_UPDATE", R"({"id": 4, "participantCount": 2, "participantLimit": 2})");
  EXPECT_EQ(Shown<GamePage>().SuperChallenge, GamePage::Tile::Limit);
}

TEST_F(Hub, APageChangeClosesOnlyTheScreensThatBelongToAPage) {
  LaunchToHub();
  // The flag is true for a screen that the page change has to close.
  const std::pair<Screen*, bool> screens[] = {
      {&Scripts::Profile::UserProfile::Instance(), true},
      {&Scripts::Challenges::ChallengePage::Instance(), true},
      {&Scripts::SuperChallenges::SuperChallengePage::Instance(), true},
      {&Scripts::Teams::MessagesPopup::Instance(), true},
      {&Scripts::TriviaQuizzes::QuizPage::Instance(), true},
      // A video whose play is counted already, and what follows it, go on under the page.
      {&VideoController::Instance(), false},
      {&AdQuizPrice::Instance(), false},
      {&AdQuizQuestionFactory::Instance(), false},
      {&Profiling::Instance(), false},
      {&News::Instance(), false},
      {&Scripts::TriviaQuizzes::QuizRank::Instance(), false},
      {&Scripts::Auctions::InfoPopup::Instance(), false},
      {&Scripts::Auctions::BidPopup::Instance(), false}};
  // All are opened before the page changes, so the one change has to tell them apart.
  for (const auto& [screen, closes] : screens) screen->SetShown(true);
  Home::Instance().Page("SHOP");
  for (const auto& [screen, closes] : screens) {
    EXPECT_EQ(screen->IsOpen, !closes) << screen->metaObject()->className();
  }
}

TEST_F(Hub, OnlyAReconnectFetchesAgain) {
  LaunchToHub();
  EXPECT_EQ(Http.Count("GET /trivia-quizzes/available"), 0);
  Socket.Drop();
  Socket.Accept();
  EXPECT_EQ(Http.Count("GET /trivia-quizzes/available"), 1);
  // One request came with the launch and one with the reconnect, whereas the quiz is fetched by
  // the reconnect alone.
  EXPECT_EQ(Http.Count("GET /giveaway/active"), 2);
}

TEST_F(Hub, RestartsAfterMoreThanFourSecondsAwayUnlessTheAppAskedToLeave) {
  LaunchToHub();
  // A restart reveals itself by a further GET /apps/config, counted before the pause and after the
  // return. Exactly 4 s is still short enough to stay; 4.1 s is not.
  const auto restartsAfter = [&](Duration away) {
    const int starts = Http.Count("GET /apps/config");
    emit Phone.OnApplicationPause(true);
    Time.Advance(away);
    emit Phone.OnApplicationPause(false);
    Time.Advance();
    return Http.Count("GET /apps/config") > starts;
  };
  EXPECT_FALSE(restartsAfter(4s));
  EXPECT_TRUE(restartsAfter(4100ms));
  // Set while the app itself sends the user elsewhere, for instance to the gallery; then even a
  // minute away causes no restart.
  App::Instance().IdleTimerDisabled = true;
  EXPECT_FALSE(restartsAfter(1min));
}

TEST_F(Hub, WithoutAdQuizzesTheGamesAreTheStartPage) {
  // Patched before the launch, because the start page is chosen during it.
  PatchMe(R"({"adQuizUnavailability": true})");
  LaunchToHub();
  EXPECT_EQ(Home::Instance().CurrentPage, "QUIZ");
  EXPECT_FALSE(Home::Instance().AdQuizMenuItem);
}

TEST_F(Hub, TheMeterShowsTheLimitThatMatters) {
  LaunchToHub();
  const struct {
    const char* Report;
    double Left;
    HomePage::Level Fill;
  } cases[] = {
      {"null", 1, HomePage::Level::Green},
      {R"({"correctAnswerRateLimit": {"limit": 0}, "incorrectAnswerRateLimit": {"limit": 0}})", 1,
       HomePage::Level::Green},
      {R"({"correctAnswerRateLimit": {"count": 5, "limit": 10}, "incorrectAnswerRateLimit": {"count": 2, "limit": 3}})",
       0.5, HomePage::Level::Orange},
      {R"({"correctAnswerRateLimit": {"limit": 10}, "incorrectAnswerRateLimit": {"count": 3, "limit": 3}})", 0,
       HomePage::Level::Red},
  };
  for (const auto& limits : cases) {
    SCOPED_TRACE(limits.Report);
    ShowLimits(limits.Report);
    EXPECT_EQ(Shown<HomePage>().VideoViews, limits.Left);
    EXPECT_EQ(Shown<HomePage>().VideoViewsFill, limits.Fill);
    EXPECT_EQ(Shown<HomePage>().CanPlay, limits.Left > 0);
  }
}

TEST_F(Hub, EachWaitEndsInOneRequest) {
  Http.Always("GET /global-budget/info", R"({"remainingPercentage": 0, "resetDelay": "PT26H3M"})");
  Http.Always("GET /giveaway/active", R"({"multiplier": 2, "expiration": "PT1M"})");
  LaunchToHub();
  ShowLimits(R"({"correctAnswerRateLimit": {"count": 10, "limit": 10, "timeout": "PT90S"}})");
  // From here on the requests stay unanswered, so no reply can start a new wait and blur the
  // counts.
  for (const char* route : {"GET /users/me", "GET /global-budget/info", "GET /giveaway/active"}) Http.Hold(route);
  Http.Sent.clear();

  Time.Advance(30s);
  // After 30 s the limit's 90 s have 01:00 left, the budget's 26 h 3 min show 26:02 with the
  // seconds cut off, and the giveaway's minute has 00:30 left.
  EXPECT_EQ(Shown<HomePage>().TimerText, "01:00m");
  EXPECT_EQ(Shown<HomePage>().Hive.TimerText, "26:02h");
  EXPECT_TRUE(Shown<HomePage>().CanPlayText.value().contains("00:30m"));
  EXPECT_EQ(Http.Sent.size(), 0);

  // Long enough for all three waits to end. With the replies still held, a wait that kept asking
  // at zero would be counted more than once.
  Time.Advance(27h);
  for (const char* route : {"GET /users/me", "GET /global-budget/info", "GET /giveaway/active"}) {
    EXPECT_EQ(Http.Count(route), 1) << route;
  }
}
