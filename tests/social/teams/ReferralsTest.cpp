/*
 * Checks the referral earnings: a sum for the chosen period, a list that is requested after it,
 * and a question at a start about what came in since the one before. ShowAgain leaves the hub's
 * page and returns, which is how tests tell a new load from a kept one. Requests are told apart by
 * the three routes below.
 */
#include "social/referrals/UserReferrals.h"
#include "social/teams/TeamsFixture.h"

using Scripts::Referrals::UserReferrals;
using testing::ElementsAre;

constexpr auto kSum = "GET /users/me/referrals/profit";
constexpr auto kProfits = "GET /users/me/referrals";
constexpr auto kAllocations = "GET /users/me/referrals/allocations";

struct Referrals : TeamsFixture {
  Referrals() { LaunchToHub(); }

  UserReferrals& ShowAgain() {
    Scripts::Homes::Home::Instance().Page("VIDEO");
    return OpenTab<UserReferrals>(TeamAndReferralsPage::Referrals);
  }
};

TEST_F(Referrals, ListsAfterTheSumAndLoadsOnlyWhenTheTabChanges) {
  UserReferrals& page = ShowAgain();
  EXPECT_EQ(Http.Count(kProfits), 0);
  Reply(kSum, "1500");
  Reply(kProfits, R"([{"user": {"username": "ana"}, "profit": 12.25}, {"profit": 7.0}])");
  EXPECT_EQ(page.ProfitText.value(), App::ToEngineeringNotation(1500, true));
  EXPECT_EQ(Http.Value(kProfits, "period"), "P7D");
  // The profit 12.25 splits into 12g and a progress of 25%; a missing user name shows as a dash.
  EXPECT_THAT(Column(page.List, "username") + Column(page.List, "profit") + Column(page.List, "progressText"),
              ElementsAre("ana", "-", "12g", "7g", "25%", "0%"));
  ShowAgain();
  // The same tab shown again keeps its sum.
  EXPECT_EQ(Http.Count(kSum), 1);

  page.SetActiveTab(UserReferrals::ALL);
  Reply(kSum, "9");
  EXPECT_EQ(Http.Last(kSum).Url.query(), "");
  EXPECT_THAT(Analytics.Events.filter("prijatelji"),
              ElementsAre("prijatelji_tab", "prijatelji_zarada_7_dana", "prijatelji_tab", "prijatelji_zarada_ukupno"));
  ShowAgain();
  // Coming back resets the tab to seven days, which is a change and loads again.
  EXPECT_EQ(Http.Value(kSum, "period"), "P7D");
}

TEST_F(Referrals, AFormerTabsSumIsDroppedAndAFailureIsReported) {
  UserReferrals& page = ShowAgain();
  page.SetActiveTab(UserReferrals::ALL);
  Reply(kSum, "", 500);
  // One answer was enough, so the first tab's sum was dropped when the tab changed.
  EXPECT_FALSE(Http.IsOpen(kSum));
  EXPECT_EQ(OpenPopup(), "api_error");
  EXPECT_EQ(page.ProfitText.value(), "-");
  EXPECT_FALSE(page.List.IsLoading);
}

TEST_F(Referrals, HandsTheInvitationToTheShareSheet) {
  ShowAgain().Share_OnClick();
  EXPECT_EQ(Sharing.Subject, "Tovrik");
  EXPECT_THAT(Sharing.Text.toStdString(), testing::MatchesRegex(".*'mila'.*\nhttps://portal.test/get-app"));
  EXPECT_EQ(Analytics.Events.last(), "prijatelji_pozovi");
  EXPECT_EQ(OpenPopup(), "");
}

TEST_F(Referrals, EachStartAsksWhatWasEarnedSinceTheOneBefore) {
  EXPECT_EQ(Http.Count(kAllocations), 0);
  Time.Advance(6h + 5s);
  LaunchToHub();
  Reply(kAllocations, "", 404);
  // The first start, at 12:00:00, had no earlier one to ask about. This one, 6h 5s later, sends
  // 12:00:00, and the next sends 18:00:05.
  EXPECT_EQ(Http.Value(kAllocations, "offsetDateTime"), "2026-03-07T12:00:00");
  EXPECT_EQ(OpenPopup(), "");

  LaunchToHub();
  Reply(kAllocations, "", 500);
  EXPECT_EQ(Http.Value(kAllocations, "offsetDateTime"), "2026-03-07T18:00:05");
  EXPECT_EQ(OpenPopup(), "api_error");
}
