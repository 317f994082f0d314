/*
 * Plays the team screens as different players of a simulated server and checks both what the
 * window shows and which requests arrive. A test may first change the server's data, then OpenAs
 * launches as a player and opens the tab, and Tap, Type and See work on items by name. Names such
 * as request_0 go by position, and the row counts build on the steps before them, so steps cannot
 * be reordered freely. A change made through Server.Call or a patch while the window is open is
 * followed by leaving the tab and returning, or by a step that meets it.
 */
#include <QPointer>

#include "journeys/teams/TeamsJourney.h"
#include "shell/app/App.h"

TEST_F(TeamsJourney, ANewcomerCreatesATeamAndInvitesAPlayer) {
  OpenAs("nova_nina");
  See("InvitationMarker");
  Screenshot("teams-none");
  Tap("OpenTeamInfo");
  SeeText("InfoPage", "Vlasnik tima");
  Screenshot("teams-rules");
  Tap("Back");

  Tap("CreateTeam");
  Type("NameInput", "Matica");
  Screenshot("teams-create");
  Tap("Create");
  // Create does not send the name yet: it opens a popup, and its TopButton confirms. The refusal
  // "zauzeto" leaves the form open, so the second name is typed without tapping CreateTeam again.
  Tap("TopButton");
  SeeText("Popup_api_error", "zauzeto");
  Tap("OneButton");
  Type("NameInput", "Ninine pčelice");
  Tap("Create");
  Tap("TopButton");
  SeeText("TeamName", "Ninine pčelice");
  Tap("TabRequests");
  See("Requests/NoItems");
  Screenshot("teams-no-requests");

  Tap("AddMembers");
  See("SearchHint");
  Screenshot("teams-invite-hint");
  // brzi_bojan, who has a team in the test about leaving, yields no rows here.
  Type("SearchInput", "brzi_bojan");
  Tap("Search");
  See("Users/NoItems");
  // The spaces around the name must not keep the search from finding players.
  Type("SearchInput", " ana ");
  Tap("Search");
  See("user-*");
  Screenshot("teams-invite");
  Tap("user-*/Invite", 2);
  See("Popup_team_invite_send_popup");
  Tap("OneButton");
  See("InTeam");
  // Tap was given 2 on Invite, and still exactly one invitation may reach the server.
  EXPECT_EQ(Server.Count("POST /teams/invitations"), 1);

  Tap("OpenChat");
  See("NoMessages");
  Screenshot("teams-chat-empty");
}

TEST_F(TeamsJourney, ANewcomerAsksToJoinAndIsAMemberOnceApproved) {
  OpenAs("nova_nina");
  Tap("FindTeam");
  AwaitRows("Teams", 40);
  Screenshot("teams-search");
  Type("SearchInput", "nema takvog");
  Tap("Search");
  See("Teams/NoItems");
  Type("SearchInput", "družina");
  Tap("Search");
  AwaitRows("Teams", 1);
  Tap("team-1/Select");
  Tap("TopButton");
  See("Popup_team_request_send");
  Tap("OneButton");
  See("NoTeam");

  // Patched before the approval, so that the setting is already in force when the approval
  // happens.
  Server.PatchUser("nova_nina", {{"settings", QJsonObject{{"notificationTeam", false}}}});
  // One row of the first page is asked for and taken to be the request just sent. If another
  // player's request came first, that one would be approved and the team name below would never
  // appear.
  const QJsonValue request = Server.Call("medena_mila", "GET /teams/1/requests", {{"page", 1}, {"count", 1}})[0];
  Server.Call("medena_mila", QString("POST /teams/requests/%1/approval").arg(request["id"].toInt()));
  // The approval was made by a direct call, not by a tap in this window. Going to another tab and
  // back gives the page the occasion to show the new team.
  Tap("home_tab_referrals");
  Tap("home_tab_teams");
  SeeText("TeamName", "Medena družina");
}

TEST_F(TeamsJourney, ANewcomerDeniesOneInvitationAndAcceptsAnother) {
  OpenAs("nova_nina");
  See("InvitationMarker");
  Tap("OpenInvitations");
  AwaitRows("Invitations", 20);
  Screenshot("teams-invitations");
  // Both pages are loaded before anything is denied, so the next count is plain arithmetic: 22
  // rows less the denied one are 21.
  ExpectPages("Invitations", 20, 22);
  Tap("team-4/Deny");
  AwaitRows("Invitations", 21);
  Tap("team-5/Accept");
  SeeText("PopupText", "Košnica 021");
  Tap("TopButton");
  SeeText("TeamName", "Košnica 021");
  See("member_0");
}

TEST_F(TeamsJourney, TheOwnerRemovesAnInactiveMemberAndDecidesOnRequests) {
  OpenAs("medena_mila");
  SeeText("GameweekInfo", "Sezona");
  SeeText("member_0", "Vlasnik tima");
  // Counts cannot be negative, so a sum of 0 means that each of the three is 0. It is read after
  // member_0 has been seen, when the list has rows.
  EXPECT_EQ(CountOf("MySettings") + CountOf("member_0/Options") + CountOf("member_1/Options"), 0);
  Screenshot("teams-owner");
  Tap("member_2/AwardLimitInfo");
  SeeText("PopupText", "ne osvaja bodove");
  Tap("OneButton");

  Tap("member_3/Options");
  SeeText("KickOut", "Ukloni iz tima");
  Screenshot("teams-member-options");
  Tap("KickOut");
  Tap("TopButton", 2);
  SeeText("MemberCount", "23");
  EXPECT_EQ(Server.Count("DELETE /teams/members"), 1);
  // The list has one row more than the team has members: 24 rows for the 23 that MemberCount
  // shows.
  ExpectPages("Members", 21, 24);
  SeeText("member_20", "Ostali članovi");

  // After the removal the team has 23 members, so a limit of 24 leaves one place. The first Accept
  // fills it and AddMembers disappears; the second must be refused with "popunjen".
  Server.Control("patchTeam", {{"username", "medena_mila"}, {"patch", QJsonObject{{"memberCountLimit", 24}}}});
  Tap("TabRequests");
  AwaitRows("Requests", 20);
  Screenshot("teams-requests");
  Tap("request_0/Accept");
  SeeText("MemberCount", "24");
  EXPECT_EQ(CountOf("AddMembers"), 0);
  Tap("request_0/Accept");
  SeeText("Popup_api_error", "popunjen");
  Tap("OneButton");
  Tap("request_0/Deny");
  // From 20 rows one was accepted and one denied, which leaves 18. Had the refused Accept taken
  // its row away as well, there would be 17.
  AwaitRows("Requests", 18);
}

TEST_F(TeamsJourney, AMemberHasNoOwnersControlsAndCanLeave) {
  OpenAs("brzi_bojan");
  // Waits for the member rows first, since the zero counts below would also hold on a page that
  // has not loaded.
  See("member_3");
  EXPECT_EQ(CountOf("TabRequests") + CountOf("AddMembers") + CountOf("Options"), 0);
  Screenshot("teams-member");
  Tap("MySettings");
  SeeText("TeamRole", "Član tima");
  Tap("KickOut");
  SeeText("PopupText", "napustiš");
  Tap("TopButton");
  Tap("OpenInvitations");
  See("Invitations/NoItems");
}

TEST_F(TeamsJourney, MarkupInNamesIsShownAsWrittenAndFetchesNothing) {
  // Read as rich text, this name would turn red, load a picture from the test server and end in
  // "<" instead of "&lt;". Shown as written, it keeps every character and causes no request.
  const QString markup = "</b><color=red><img src=\"" + Server.Url() + "/spy.png\">&lt;";
  Server.Control("patchTeam", {{"username", "medena_mila"}, {"patch", QJsonObject{{"name", markup}}}});
  // The invited id has to be nova_nina's, because her invitations must offer team-1/Accept further
  // down.
  Server.Call("medena_mila", "POST /teams/invitations", {{"inviteeId", 3}});
  Server.PatchUser("brzi_bojan", {{"username", markup}});
  Server.Call("+381602222222", "POST /teams/messages", {{"predefinedMessageId", 1}});
  OpenAs("nova_nina");
  // Leaves the popup open, so each caller has to close it: BottomButton backs out, TopButton goes
  // through with it.
  const auto expectInPopup = [&](const QString& button) {
    Tap(button);
    SeeText("PopupText", markup);
  };

  Tap("CreateTeam");
  Type("NameInput", markup);
  expectInPopup("Create");
  Tap("BottomButton");
  Tap("Back");
  Tap("FindTeam");
  expectInPopup("team-1/Select");
  Screenshot("teams-markup");
  Tap("BottomButton");
  Tap("Back");
  Tap("OpenInvitations");
  expectInPopup("team-1/Accept");
  Tap("TopButton");
  SeeText("TeamName", markup);
  SeeText("member_1", markup);
  Tap("OpenChat");
  SeeText("FromText", markup);
  Tap("Back");

  // The added 2 keeps this name apart from the one brzi_bojan was given. SeeText looks for a part
  // of the text, so the bare markup still matches.
  Server.PatchUser("nova_nina", {{"username", markup + "2"}});
  Tap("home_tab_referrals");
  Tap("home_tab_teams");
  SeeText("UserNameText", markup);
  Tap("home_tab_referrals");
  expectInPopup("ShareBtn");
  // Counted at the very end, so that it covers each screen and popup that has shown the markup.
  EXPECT_EQ(Server.Count("GET /spy*"), 0);
}

TEST_F(TeamsJourney, LongNamesAndTenDigitBalancesFitEveryScreen) {
  // Both usernames and the team name are 40 characters long.
  const QString owner = "Aleksandra_Milovanovic_Stojanovic_iz_NS1";
  const QString member = "Dragoljub_Radosavljevic_Jovanovic_iz_BG2";
  const QString team = "Najmedeniji tim sa obronaka Fruške gore!";
  Server.Control("patchTeam", {{"username", "medena_mila"}, {"patch", QJsonObject{{"name", team}}}});
  Server.PatchUser("brzi_bojan", {{"username", member}});
  // 9,876,543,210 does not fit in 32 bits and needs qint64, while 1,234,567,890 stays below the
  // int limit of 2,147,483,647. Both have ten digits, the widest balances drawn here.
  Server.PatchUser("medena_mila", {{"username", owner},
                                   {"tokens", qint64{9'876'543'210}},
                                   {"diamonds", qint64{9'876'543'210}},
                                   {"jokers", 1'234'567'890},
                                   {"swappers", 1'234'567'890}});
  // The player was renamed above, so the new name has to be used to open the app, and again for
  // the invitation below.
  OpenAs(owner);
  SeeText("TeamName", team);
  Screenshot("long-team");
  SeeText("member_1", member);
  Tap("OpenChat");
  SeeText("FromText", member);
  Screenshot("long-chat");
  Tap("Back");
  Tap("OpenRankings");
  AwaitRows("Ranks", 20);
  Screenshot("long-rankings");
  Tap("Back");

  Tap("OpenProfile");
  Screenshot("long-profile");
  Tap("OpenFamily");
  See("FamilyManager");
  Screenshot("long-family");
  Tap("Back");
  Tap("Back");
  Tap("Nav_SHOP");
  Tap("home_tab_auctions");
  Tap("Data-0/Bid");
  See("BidPopup");
  Screenshot("long-bid");

  Server.Call(owner, "POST /teams/invitations", {{"inviteeId", 3}});
  OpenAs("nova_nina");
  Tap("FindTeam");
  SeeText("team-1", team);
  Screenshot("long-team-search");
  Tap("Back");
  Tap("OpenInvitations");
  SeeText("team-1", team);
  Screenshot("long-invitations");
}

TEST_F(TeamsJourney, TheMembersListIsGoneBeforeItsPageWhenTheSceneEnds) {
  OpenAs("medena_mila");
  See("member_3");
  PullPastEnd("Members");
  Await("the second page", [&] { return See("Members").property("count").toInt() > 21; });
  // Scrolled back, the list keeps rows for reuse as well as the ones in sight.
  See("Members").setProperty("contentY", 0);
  // A QPointer becomes null when its item is destroyed, so it can be asked later whether the list
  // still exists without touching freed memory.
  const QPointer<QQuickItem> list = &See("Members");
  auto* page = See("member_0").property("page").value<QObject*>();
  ASSERT_NE(page, nullptr);
  // Shared with the handler by value: the connection lasts as long as the page, which may be
  // longer than this test body.
  const auto listOutlivedPage = std::make_shared<bool>(false);
  // Qt sends destroyed() before it deletes the object's own children. A list left to that last
  // step is therefore still alive here and counts as having outlived the page.
  QObject::connect(page, &QObject::destroyed, [list, listOutlivedPage] { *listOutlivedPage = !list.isNull(); });
  // Taken before the restart, because the first launch has already asked for the configuration and
  // a check for any request at all would pass at once.
  const int starts = Server.Count("GET /apps/config");
  App::Restart();
  Await("a restart", [&] { return Server.Count("GET /apps/config") > starts; });
  See("Home");
  EXPECT_FALSE(*listOutlivedPage);
}
