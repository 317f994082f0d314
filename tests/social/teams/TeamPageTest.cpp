/*
 * Covers the team page of a user without a team and of a team's owner: creation, search,
 * invitations, members and rankings. OpenPage launches the hub and selects the tab; OpenAsOwner
 * first patches the user, so that the launch already finds a team. A test then acts on one part of
 * the page, answers its requests and reads the rows or popups that follow.
 */
#include "social/teams/TeamPage.h"
#include "social/teams/TeamsFixture.h"

using namespace Scripts::Teams;
using testing::ElementsAre;
using testing::HasSubstr;

struct Teams : TeamsFixture {
  TeamPage& OpenPage() {
    LaunchToHub();
    return OpenTab<TeamPage>(TeamAndReferralsPage::Teams);
  }

  TeamPage& OpenAsOwner() {
    PatchMe(R"({"team": {"id": 7}, "teamRole": "OWNER"})");
    return OpenPage();
  }
};

TEST_F(Teams, SendsATeamNameAsTypedAndNoBlankText) {
  TeamPage& page = OpenPage();
  page.Creation.NameInput = "  ";
  page.Creation.Create_OnClick();
  EXPECT_EQ(OpenPopup(), "");
  page.Creation.NameInput = " Roj ";
  page.Creation.Create_OnClick();
  Popup::Instance().TopButton_OnClick();
  Reply("POST /teams", "{}");
  EXPECT_EQ(Http.Value("POST /teams", "name"), " Roj ");

  page.TeamSearch.SearchInput = "  ";
  page.Search_OnClick();
  Reply("GET /teams", "", 500);
  // Blank text leaves the name out of the query, so the search still runs.
  EXPECT_FALSE(Http.Last("GET /teams").Url.query().contains("name"));
  EXPECT_TRUE(page.TeamSearch.List.NoItems);
  EXPECT_EQ(OpenPopup(), "api_error");

  page.UserInvitation.SearchInput = "  ";
  page.UserInvitation.Search();
  // Lets a delayed request go out, so that the zero below means none was sent.
  Time.Advance();
  EXPECT_EQ(Http.Count("GET /users"), 0);
}

TEST_F(Teams, DenyingTheLastInvitationClearsTheMarker) {
  MyInvitationPopup& popup = OpenPage().InvitationPopup;
  Reply("GET /teams/invitations", R"([{"id": 4}])");
  EXPECT_TRUE(popup.HasInvitations);
  popup.Open();
  popup.Deny_OnClick(0);
  Reply("POST /teams/invitations/4/denial");
  // The row was removed without loading the list anew.
  EXPECT_EQ(Http.Count("GET /teams/invitations"), 1);
  EXPECT_TRUE(popup.List.NoItems);
  popup.Close();
  EXPECT_FALSE(popup.HasInvitations);
}

TEST_F(Teams, AsksForThePeriodsUntilTheyHaveComeOnce) {
  const TeamPage& page = OpenAsOwner();
  Reply("GET /competition-periods", "", 500);
  ReloadMe();
  // An empty object counts as an answer: the reload after it asks no more, which makes two
  // requests in all.
  Reply("GET /competition-periods", "{}");
  ReloadMe();
  EXPECT_EQ(Http.Count("GET /competition-periods"), 2);
  EXPECT_EQ(page.GameweekInfo.value(), App::T("home_team_ref_tab_gameweek_empty"));
  EXPECT_EQ(OpenPopup(), "");
}

TEST_F(Teams, TheOtherMembersFollowTheFirstPageIfTheyHavePoints) {
  MembersList& members = OpenAsOwner().Members;
  Reply("GET /teams/members", R"({"members": [{"user": {"username": "a"}}], "unknownMemberSeasonPoints": 5})");
  members.PulledPastEnd();
  // The second page repeats the points, but the row of the other members stays where it was and is
  // not added twice.
  Reply("GET /teams/members", R"({"members": [{}], "unknownMemberSeasonPoints": 5})");
  EXPECT_THAT(Column(members, "username"), ElementsAre("a", "Ostali članovi", "-"));
  EXPECT_THAT(Column(members, "isRemovable"), ElementsAre("true", "false", "false"));

  members.Init();
  Reply("GET /teams/members", R"({"members": [{}]})");
  EXPECT_EQ(members.Count, 1);
}

TEST_F(Teams, AnAwardLimitCountsDownInItsLastHourAndThenYieldsToTheSeasons) {
  // The season's limit shows even where the seasons are not.
  PatchConfig(R"({"seasonEnabled": false})");
  MembersList& members = OpenAsOwner().Members;
  // The gameweek limit ends in 2s, the season's in 2h 2s, so when the first is over just 2h are
  // left of the second.
  Reply("GET /teams/members", R"({"members": [{"gameweekAwardLimitExpiryDate": ")" + DateIn(2s) +
                                  R"(", "seasonAwardLimitExpiryDate": ")" + DateIn(2h + 2s) + R"("}]})");
  std::vector<std::string> drawn;
  const auto draw = [&] { drawn.push_back(members.Row(0)["limit"].toString().toStdString()); };
  QObject::connect(&members, &RowModel::dataChanged, draw);
  draw();
  Time.Advance(10s);
  // One draw at the start, one a second later and one when the season's limit takes over; shown in
  // hours, that one is not redrawn each second.
  EXPECT_THAT(drawn, ElementsAre(HasSubstr("00:02m"), HasSubstr("00:01m"), HasSubstr("sezonske bodove još 02:00h")));
  members.AwardLimitReachInfo_OnClick(0);
  EXPECT_TRUE(Popup::Instance().Text.value().contains("sezonske"));
}

TEST_F(Teams, AFailedRemovalCanBeTriedAgain) {
  TeamPage& page = OpenAsOwner();
  Reply("GET /teams/members", R"({"members": [{"user": {"id": 9}, "role": "COACH"}]})");
  page.OpenOptions_OnClick(0);
  // The dialog has to stay open with its button working after the 500, and to close after the 200.
  for (const int status : {500, 200}) {
    EXPECT_TRUE(page.MemberSettings.IsOpen);
    page.MemberSettings.KickOut_OnClick();
    Popup::Instance().TopButton_OnClick();
    Reply("DELETE /teams/members", "", status);
    EXPECT_EQ(OpenPopup(), status == 200 ? "" : "api_error");
  }
  EXPECT_EQ(Http.Value("DELETE /teams/members", "memberId"), "9");
  EXPECT_FALSE(page.MemberSettings.IsOpen);
}

TEST_F(Teams, TheRankingPinsMyTeamFromSeventhPlaceAndForgetsAFormerTab) {
  RankingsPopup& rankings = OpenAsOwner().Rankings;
  rankings.Open();
  rankings.SetTab_Season();
  Reply("GET /seasons", R"([{"id": 3}, {"id": 2}])");
  // Changing the tab has dropped the request of the gameweek tab.
  EXPECT_FALSE(Http.IsOpen("GET /gameweeks"));
  Reply("GET /teams/rankings", R"({"userTeamRank": {"rank": 6}, "allTeamRanks": [{"rank": 1, "points": 1234567}]})");
  // Place 6 is not pinned; place 7 below is, written with a full stop.
  EXPECT_TRUE(rankings.MyRank.value().isEmpty());
  EXPECT_THAT(Column(rankings.List, "teamName") + Column(rankings.List, "points"), ElementsAre("-", "1.234.567"));

  rankings.DropDown_OnChange(1);
  Reply("GET /teams/rankings", R"({"userTeamRank": {"rank": 7}})");
  EXPECT_EQ(Http.Value("GET /teams/rankings", "seasonId"), "2");
  EXPECT_EQ(rankings.MyRank.value()["place"].toString(), "7.");

  rankings.SetTab_Gameweek();
  Reply("GET /gameweeks", "", 500);
  // The former tab's rank is gone even though the new tab could load nothing.
  EXPECT_TRUE(rankings.MyRank.value().isEmpty());
  EXPECT_FALSE(rankings.List.IsLoading);
}
