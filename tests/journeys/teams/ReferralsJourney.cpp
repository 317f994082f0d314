/*
 * Plays the referrals tab: the weekly and all-time lists with their paging, the sharing of an
 * invitation, the popup about earnings at the next start, and the page when teams are switched
 * off.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "journeys/teams/TeamsJourney.h"

struct ReferralsJourney : TeamsJourney {};

TEST_F(ReferralsJourney, FollowsTheEarningsAndSharesAnInvitation) {
  OpenAs("medena_mila");
  Tap("home_tab_referrals");
  SeeText("LimitText", "27/50");
  // The bar grows into place, so the screenshot waits until it has reached its full value of 1.
  Await("the bar", [&] { return See("referral_1/ProgressImage").property("grown") == 1; });
  Screenshot("referrals-week");
  ExpectPages("Referrals", 20, 23);
  Tap("AllTimeToggle");
  ExpectPages("Referrals", 20, 27);

  Tap("ShareBtn");
  SeeText("Popup_share_copied", "'medena_mila'");
  Screenshot("referrals-share");
  EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith("/get-app"));
}

TEST_F(ReferralsJourney, TellsAtTheNextStartWhatFriendsHaveEarned) {
  LaunchToHub();
  // The profit is granted between two launches, so that the second start has something to tell.
  Server.Control("allocateReferralProfit", {{"username", "medena_mila"}});
  Launch("medena_mila");
  // The separator shows up only when at least two friends are named.
  SeeText("ReferralsStartPopup/ProfitUsersText", ", ");
  Screenshot("referrals-start");
  Tap("Close");
  See("Home");
}

TEST_F(ReferralsJourney, StandsAloneWithTeamsOffAndDrawsALimitOfZeroFull) {
  Server.PatchConfig({{"teamEnabled", false}});
  Server.PatchUser("nova_nina", {{"referralLimit", 0}});
  OpenAs("nova_nina");
  SeeText("Referrals/NoItems", "Pozovi prijatelje");
  See("ShareInfo");
  // A limit of 0 allows no division into a share, so the bar is expected to be full.
  EXPECT_EQ(See("LimitProgress").property("value"), 1);
  EXPECT_EQ(CountOf("TabsHolder") + CountOf("ShareBtn") + Server.Count("GET /teams*"), 0);
  Screenshot("referrals-alone");
}
