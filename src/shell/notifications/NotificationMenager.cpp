/*
 * Turns a notification's action code into navigation. Route looks the code up in a table and runs
 * the action beside it, which leads to a feature screen through Screens, to a page of the hub
 * through Home, or to a service such as News or RateApp. A web sign-in code opens no screen but
 * sends the confirmation to the server.
 */
#include "shell/notifications/NotificationMenager.h"

#include "backend/api/Api.h"
#include "backend/signin/UserDataManager.h"
#include "platform/Device.h"
#include "shell/device/RateApp.h"
#include "shell/home/Home.h"
#include "shell/news/News.h"

namespace Scripts::Notifications {

NotificationMenager::NotificationMenager(PushClient& push, INotificationScreens& screens) : Screens(screens) {
  push.Initialize();
}

void NotificationMenager::Route(const Notification& notification) {
  auto& home = Homes::Home::Instance();
  const bool hasTarget = notification.data.contains("target");
  // A missing target is read as "0" and still calls `open`, with id 0, while a target such as
  // "abc" calls nothing. So news without a target opens the page with no row asked for.
  const auto withId = [&](const std::function<void(qint64)>& open) {
    bool isId = false;
    const qint64 id = notification.data.value("target", "0").toLongLong(&isId);
    if (isId) open(id);
  };

  // Built anew on each call, because the actions capture the notification and the locals by
  // reference. They must not be kept after Route returns.
  const std::pair<QStringList, Action> routes[] = {
      {{"TRIVIA_QUIZ_START", "TRIVIA_QUIZ_STARTING", "TRIVIA_QUIZ_PARTICIPATION_FIRST_INVITATION",
        "TRIVIA_QUIZ_PARTICIPATION_SECOND_INVITATION", "SHOW_QUIZ"},
       [&] { Screens.OpenQuiz(); }},
      {{"SHOW_SUPER_CHALLENGE"}, [&] { Screens.OpenSuperChallenge(); }},
      {{"SHOW_CHALLENGES"}, [&] { Screens.OpenChallenges(); }},
      {{"CHALLENGE_WON", "CHALLENGE_LOST", "CHALLENGE_TIE"},
       [&] { withId([&](qint64 id) { Screens.OpenChallengeResult(id); }); }},
      {{"SHOW_SHOP"}, [&] { home.Page("SHOP"); }},
      {{"SHOW_HOME", "USER_INACTIVITY"}, [&] { home.Page("VIDEO"); }},
      {{"NEWS", "SHOW_NEWS"}, [&] { withId([](qint64 id) { News::Instance().Open(id); }); }},
      {{"AUCTION_START", "AUCTION_OUTBID", "AUCTION_LEADER", "AUCTION_WINNER", "AUCTION_REMINDER",
        "AUCTION_PAYMENT_AWARDED_STATUS", "AUCTION_PAYMENT_ERROR_STATUS"},
       [&] {
         withId([&](qint64 id) {
           // Without a target no auction is opened, but a list on screen is still reloaded.
           if (hasTarget) Screens.OpenAuction(id);
           Screens.ReloadAuctions();
         });
       }},
      {{"SHOW_PROFILE", "VOUCHER_PAYMENT_PROCESSING_STATUS", "VOUCHER_PAYMENT_REFUNDED_STATUS",
        "VOUCHER_PAYMENT_ERROR_STATUS", "CHEQUE_PAYMENT_PROCESSING_STATUS", "CHEQUE_PAYMENT_REFUNDED_STATUS",
        "CHEQUE_PAYMENT_ERROR_STATUS", "FAMILY_INVITATION", "FAMILY_INVITATION_ACCEPTANCE", "FAMILY_LEAVING",
        "FAMILY_KICKING", "FAMILY_DELETION"},
       [&] { Screens.OpenProfile(); }},
      {{"SHOW_PROFILE_ACTIVE_AWARDS"}, [&] { Screens.OpenPayouts(0); }},
      {{"SHOW_PROFILE_REFUNDED_AWARDS"}, [&] { Screens.OpenPayouts(1); }},
      {{"SHOW_REFERRALS", "REFERRAL_PROFIT", "REFERRAL_SUPPORT"}, [&] { ShowReferrals(std::nullopt); }},
      {{"SHOW_REFERRALS_RECENT"}, [&] { ShowReferrals(0); }},
      {{"SHOW_REFERRALS_ALLTIME"}, [&] { ShowReferrals(1); }},
      {{"SHOW_TEAM", "TEAM_DELETION", "TEAM_REQUEST_CREATION", "TEAM_REQUEST_APPROVAL", "TEAM_INVITATION_ACCEPTANCE",
        "TEAM_LEAVING", "TEAM_KICKING", "SEASON_AWARD", "GAMEWEEK_AWARD"},
       [&] { ShowTeam(); }},
      {{"TEAM_MESSAGE"}, [&] { Screens.OpenTeamChat(); }},
      {{"SHOW_APP_RATE"}, [] { RateApp::Instance().Open(RateApp::Type::Notification); }},
      {{"SHOW_URL"},
       [&] {
         if (hasTarget) Device::Instance().OpenUrl(notification.data["target"]);
       }},
      {{"OTP_CONFIRMATION"}, [&] { ConfirmWebSignIn(notification); }},
  };
  // Codes are compared whole, so SHOW_PROFILE does not match SHOW_PROFILE_ACTIVE_AWARDS. The loop
  // does not stop at a match: a code entered in two rows would run both actions, so keep each in
  // one row.
  for (const auto& [codes, lead] : routes) {
    if (codes.contains(notification.Code())) lead();
  }
}

void NotificationMenager::ShowReferrals(std::optional<int> tab) {
  // This selects the tab but does not move the hub, which is why Page follows.
  Screens.ShowReferrals();
  Homes::Home::Instance().Page("REFERRALS");
  // Last, because the referrals select their first tab whenever they come into view.
  if (tab) Screens.SetReferralsTab(*tab);
}

void NotificationMenager::ShowTeam() {
  // Asked before the page and the tab change, since afterwards the answer would reflect this very
  // move.
  if (Screens.IsTeamTabShown()) UserDataManager::Instance().LoadMe();
  Homes::Home::Instance().Page("REFERRALS");
  Screens.ShowTeams();
}

void NotificationMenager::ConfirmWebSignIn(const Notification& notification) {
  // The popup looks at the expiry only every 500 ms and may still route a request that has run
  // out, so the time is checked again just before the token is sent.
  if (notification.IsExpired()) return;
  Send(Api::Instance().OAuthOtpConfirmation(notification.data.value("token", "")), this, [] {});
}

}  // namespace Scripts::Notifications
