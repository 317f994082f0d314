/*
 * Follows push notifications from their arrival to the screen they lead to, including the queue,
 * the choice between dialog and banner, and what a restart or a logout does to them. Arrive emits
 * a push, Shown tells what is on display, Confirm follows it, and Outcome sums up where the user
 * ended and what was requested on the way. The fixture launches the hub as a team member and
 * registers the device, because after a logout the registration decides whether pushes are
 * accepted.
 */
#include "backend/api/Api.h"
#include "commerce/auctions/QuestionPopup.h"
#include "games/adquiz/AdQuizQuestionFactory.h"
#include "games/challenge/ChallengePage.h"
#include "shell/app/App.h"
#include "shell/home/Home.h"
#include "shell/notifications/NotificationPopup.h"
#include "shell/ui/ScreenStack.h"
#include "social/teams/MessagesPopup.h"
#include "support/app/AppTest.h"

using Scripts::Homes::Home;
using Scripts::Notifications::NotificationPopup;

struct Notifications : AppTest {
  explicit Notifications(bool registered = true) {
    PatchMe(R"({"team": {"id": 4, "token": "t"}, "teamRole": "MEMBER"})");
    LaunchToHub();
    if (registered) RegisterDevice();
  }

  void RegisterDevice() {
    // The token makes the app send the request, and the reply completes the registration; a test
    // that needs it pending emits the token alone.
    emit Push.OnToken("device-token");
    Reply("PUT /users/me/notifications", R"({"id": 1})");
  }

  static NotificationPopup& Dialog() { return NotificationPopup::Instance(); }

  void Arrive(const QString& action, QMap<QString, QString> data = {}) {
    data["action"] = action;
    // The title repeats the action, which lets a test recognize by Shown which notification is up.
    emit Push.OnNotifications({{.title = action, .text = "text", .data = data}});
  }

  void Confirm() {
    Dialog().IsOpen ? Dialog().ClickedpButton() : Dialog().Banner.ClickedBanner();
    Time.Advance();
  }

  // The title of what is shown, and how.
  static QString Shown() {
    // The dialog's text starts with the title on a line of its own, and a banner is read from the
    // same text.
    const QString title = Dialog().Text.value().section('\n', 0, 0);
    return Dialog().IsOpen ? "dialog " + title : Dialog().Banner.IsOpen ? "banner " + title : "";
  }

  // Where the user is, and what was asked for on the way.
  QString Outcome() const {
    QStringList parts{ScreenStack::Instance().Top()->metaObject()->className(), Home::Instance().CurrentPage};
    for (const HttpRequest& request : Http.Sent) parts += request.Url.path() + '?' + request.Url.query();
    // The space at the end lets a pattern match whole words even when nothing follows, as "Home
    // VIDEO " does.
    return (parts + Phone.OpenedUrls).join(' ') + ' ';
  }

  static QMap<QString, QString> WebSignIn(Duration lifetime) {
    return {{"token", "once"}, {"tokenExpiration", DateIn(lifetime).chopped(1) + "000"}};
  }
};

TEST_F(Notifications, EachActionCodeLeadsToItsScreen) {
  // Codes on the left, separated by spaces, share the pattern on the right, which is searched for
  // anywhere in the outcome unless anchored. The colons in "::ChallengePage " keep it from
  // matching SuperChallengePage.
  const std::pair<QString, const char*> table[] = {
      {"TRIVIA_QUIZ_START TRIVIA_QUIZ_STARTING TRIVIA_QUIZ_PARTICIPATION_FIRST_INVITATION "
       "TRIVIA_QUIZ_PARTICIPATION_SECOND_INVITATION SHOW_QUIZ",
       "QuizPage .*/trivia-quizzes/available"},
      {"SHOW_SUPER_CHALLENGE", "SuperChallengePage "},
      {"SHOW_CHALLENGES", "::ChallengePage "},
      {"CHALLENGE_WON CHALLENGE_LOST CHALLENGE_TIE", "/challenges/9007199254740993"},
      {"SHOW_SHOP", "Home SHOP "},
      {"SHOW_HOME USER_INACTIVITY", "Home VIDEO "},
      {"NEWS SHOW_NEWS", "^News "},
      {"AUCTION_START AUCTION_OUTBID AUCTION_LEADER AUCTION_WINNER AUCTION_REMINDER AUCTION_PAYMENT_AWARDED_STATUS "
       "AUCTION_PAYMENT_ERROR_STATUS",
       "/auctions/9007199254740993"},
      {"SHOW_PROFILE VOUCHER_PAYMENT_PROCESSING_STATUS VOUCHER_PAYMENT_REFUNDED_STATUS VOUCHER_PAYMENT_ERROR_STATUS "
       "CHEQUE_PAYMENT_PROCESSING_STATUS CHEQUE_PAYMENT_REFUNDED_STATUS CHEQUE_PAYMENT_ERROR_STATUS FAMILY_INVITATION "
       "FAMILY_INVITATION_ACCEPTANCE FAMILY_LEAVING FAMILY_KICKING FAMILY_DELETION",
       "UserProfile "},
      {"SHOW_PROFILE_ACTIVE_AWARDS", "PaymentHistoryPopup .*/payments/active"},
      {"SHOW_PROFILE_REFUNDED_AWARDS", "PaymentHistoryPopup .*/payments/archived"},
      {"SHOW_REFERRALS REFERRAL_PROFIT REFERRAL_SUPPORT SHOW_REFERRALS_RECENT", "REFERRALS .*/profit.period=P7D $"},
      {"SHOW_REFERRALS_ALLTIME", "REFERRALS .*/referrals/profit. $"},
      {"SHOW_TEAM TEAM_DELETION TEAM_REQUEST_CREATION TEAM_REQUEST_APPROVAL TEAM_INVITATION_ACCEPTANCE TEAM_LEAVING "
       "TEAM_KICKING SEASON_AWARD GAMEWEEK_AWARD",
       "REFERRALS .*/teams/members"},
      {"TEAM_MESSAGE", "MessagesPopup "},
      {"SHOW_APP_RATE", "^RateApp "},
      {"SHOW_URL", "QUIZ 9007199254740993 $"},
      {"OTP_CONFIRMATION", "/oauth/otp/confirmation"},
  };
  QSet<QString> covered;
  for (const auto& [codes, outcome] : table) {
    for (const QString& code : codes.split(' ')) {
      // A fresh launch for each code, so that no screen or queue is left from the one before.
      Launch();
      RegisterDevice();
      // Starting from QUIZ makes a move to another page visible and shows that SHOW_URL stays
      // where it is.
      Home::Instance().Page("QUIZ");
      Http.Sent.clear();
      Phone.OpenedUrls.clear();
      auto data = WebSignIn(1min);
      // This is 2^53 + 1, which a double cannot hold: read as one, it would turn into
      // 9007199254740992 and the path would no longer match.
      data["target"] = "9007199254740993";
      Arrive(code, data);
      Confirm();
      EXPECT_THAT(Outcome().toStdString(), testing::ContainsRegex(outcome)) << code;
      covered += code;
    }
  }
  // A set counts a repeated code once, so the number changes only when a distinct code is added or
  // removed.
  EXPECT_EQ(covered.size(), 54);
}

TEST_F(Notifications, WhatLeadsNowhereOrIsSkippedOnlyMovesTheQueueOn) {
  Http.Sent.clear();
  const QString before = Outcome();
  // Four that lead nowhere: an unknown action, a target that is no number, and two without a
  // target. SHOW_PROFILE would lead somewhere, but it is dismissed below instead of confirmed.
  Arrive("NEW_IN_THE_NEXT_VERSION");
  Arrive("NEWS", {{"target", "seven"}});
  Arrive("AUCTION_OUTBID");
  Arrive("SHOW_URL");
  Arrive("SHOW_PROFILE");
  for (const char* code : {"NEW_IN_THE_NEXT_VERSION", "NEWS", "AUCTION_OUTBID", "SHOW_URL"}) {
    EXPECT_EQ(Shown(), QString("dialog ") + code);
    Confirm();
  }
  Dialog().ClickedBottomButton();
  EXPECT_EQ(Outcome(), before);
}

TEST_F(Notifications, APlayerGetsBannersAndAReaderOfTheChatNoTeamMessages) {
  AdQuizQuestionFactory::Instance().SetShown(true);
  Arrive("NEWS");
  Arrive("TEAM_MESSAGE");
  Arrive("SHOW_SHOP");
  // The banner leaves the quiz usable, which a dialog over it would not.
  EXPECT_TRUE(AdQuizQuestionFactory::Instance().IsInteractive);
  // The first banner is still up after 3.9 s and replaced by 4.4 s. The next is a banner too,
  // although the quiz has closed in between.
  Time.Advance(3900ms);
  EXPECT_EQ(Shown(), "banner NEWS");
  AdQuizQuestionFactory::Instance().SetShown(false);
  Time.Advance(500ms);
  EXPECT_EQ(Shown(), "banner TEAM_MESSAGE");

  Confirm();
  Time.Advance(500ms);
  ASSERT_TRUE(Scripts::Teams::MessagesPopup::Instance().IsOpen);
  Arrive("TEAM_MESSAGE");
  Arrive("SHOW_HOME");
  // This dismisses SHOW_SHOP, waiting since the start. SHOW_HOME comes next, because the second
  // TEAM_MESSAGE is left out while the chat is open.
  Dialog().ClickedBottomButton();
  EXPECT_EQ(Shown(), "dialog SHOW_HOME");
}

TEST_F(Notifications, TheAuctionWinnersQuestionIsNoReasonForABanner) {
  Scripts::Auctions::QuestionPopup::Instance().SetShown(true);
  Arrive("NEWS");
  EXPECT_EQ(Shown(), "dialog NEWS");
}

TEST_F(Notifications, ADecidedChallengeReloadsTheOpenPageAtOnce) {
  Scripts::Challenges::ChallengePage::Instance().Open();
  Reply("GET /challenges/types", "[]");
  // Nothing is confirmed here: Open made the first request, and the arrival alone makes the
  // second.
  Arrive("CHALLENGE_WON");
  EXPECT_EQ(Http.Count("GET /challenges/types"), 2);
}

TEST_F(Notifications, AnExpiredOrUnreadableWebSignInCannotBeConfirmed) {
  Arrive("OTP_CONFIRMATION", WebSignIn(10s));
  Time.Advance(9s);
  EXPECT_TRUE(Dialog().TwoButtons);
  // Now 10.5 s have passed of a lifetime of 10 s, so the dialog already on display has to lose its
  // second button.
  Time.Advance(1500ms);
  // The two dates in 2099 are far from expired; one lacks a time and the other has a thirteenth
  // month, so they are refused for their form.
  for (const char* expiry : {"", "tomorrow", "2099-01-01", "2099-13-01T00:00:00"}) {
    Arrive("OTP_CONFIRMATION", {{"token", "once"}, {"tokenExpiration", expiry}});
  }
  // The expired dialog and the four unreadable ones follow one another, each with one button that
  // sends nothing.
  for (int shown = 0; shown < 5; ++shown) {
    EXPECT_TRUE(Dialog().IsOpen && !Dialog().TwoButtons);
    Confirm();
  }
  EXPECT_EQ(Http.Count("POST /oauth/otp/confirmation"), 0);
}

TEST_F(Notifications, TheQueueOutlastsARestartButNothingCrossesALogout) {
  Arrive("OTP_CONFIRMATION", WebSignIn(1h));
  // Holding this request stops the launch halfway, so a push can arrive before there is a hub to
  // show it.
  Http.Hold("GET /apps/updates");
  App::Restart();
  Time.Advance();
  Arrive("NEWS");
  EXPECT_EQ(Shown(), "");
  Reply("GET /apps/updates", "", 404);
  EXPECT_TRUE(Dialog().IsOpen);

  Api::SignOut();
  App::Restart();
  Time.Advance();
  // Arrives between the two users, so it has to be dropped just like the one still queued from
  // before the logout.
  Arrive("OTP_CONFIRMATION", WebSignIn(1h));
  Api::SignIn({.Token = "of the next user"});
  Reply("GET /apps/updates", "", 404);
  // Makes sure that the hub is up, since the empty display below would prove nothing during a
  // launch.
  ASSERT_NE(Home::Find(), nullptr);
  EXPECT_EQ(Shown(), "");
  // The server sends to the device for the former user until it has the device for the next one.
  Arrive("OTP_CONFIRMATION", WebSignIn(1h));
  EXPECT_EQ(Shown(), "");
  RegisterDevice();
  Arrive("NEWS");
  EXPECT_EQ(Shown(), "dialog NEWS");
}

struct FirstRegistration : Notifications {
  // Leaves the registration open, so the test can watch it wait and fail with no logout before it.
  FirstRegistration() : Notifications(false) {}
};

TEST_F(FirstRegistration, NeitherItsWaitNorItsFailureHoldsBackTheFirstUsersPushes) {
  emit Push.OnToken("device-token");
  // The registration is still unanswered here. Only a logout makes pushes wait for it, so a first
  // user sees them now and also after the 500.
  Arrive("NEWS");
  EXPECT_EQ(Shown(), "dialog NEWS");
  Dialog().ClickedBottomButton();
  Reply("PUT /users/me/notifications", "", 500);
  Arrive("SHOW_HOME");
  EXPECT_EQ(Shown(), "dialog SHOW_HOME");
}

TEST_F(Notifications, TheDeviceIsRegisteredOnceTheHubHasStartedAndAFailureIsOnlyLogged) {
  EXPECT_EQ(Push.Initializations, 1);
  emit Push.OnToken("device-token");
  EXPECT_EQ(Http.Value("PUT /users/me/notifications", "token"), "device-token");
  // Nobody asked for this request, so its failure must not open the api_error popup that a failed
  // sign-in step does; it goes to the log, without the token.
  Reply("PUT /users/me/notifications", "", 500);
  EXPECT_EQ(OpenPopup(), "");
  EXPECT_TRUE(Log.Has("Dexalo Error:"));
  EXPECT_FALSE(Log.Has("device-token"));
}
