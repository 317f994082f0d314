/*
 * Shows the family pages to a manager, a member and a newcomer, and checks which tabs and actions
 * each is given. What a test changes in the window is then confirmed on the server or in the page
 * that shows it. Invitations are found by asking the server for their id, because the rows are
 * named after it.
 */
#include "support/window/Journey.h"

struct FamilyJourney : Journey {
  void OpenFamily(const QString& username) {
    LaunchToHub(username);
    Tap("OpenProfile");
    Tap("OpenFamily");
    See("FamilyManager");
  }

  // Looks once and does not wait, so the page has to be up first. The tabs keep the order given
  // here, which ElementsAre relies on.
  QStringList TabsShown() const {
    QStringList tabs{"MembersTab", "TransferTab", "ReceivedInvitationsTab", "SentInvitationsTab"};
    tabs.removeIf([this](const QString& tab) { return CountOf(tab) == 0; });
    return tabs;
  }

  // Asks for one entry of page 1. With an empty list the id reads as 0 and the name becomes
  // invitation_0.
  QString FirstInvitation(const QString& username, const QString& list) const {
    const auto page = Server.Call(username, "GET /families/invitations/" + list, {{"page", 1}, {"count", 1}});
    return "invitation_" + QString::number(page[0]["id"].toInteger());
  }

  void PullForPage2(const QString& list, const QString& route) {
    PullPastEnd(list);
    Await("page 2", [&] { return Server.Value(route, "page") == "2"; });
  }
};

using testing::ElementsAre;

TEST_F(FamilyJourney, AManagerInvitesCancelsAndRemoves) {
  OpenFamily("medena_mila");
  See("add_member_btn");
  EXPECT_THAT(TabsShown(), ElementsAre("MembersTab", "TransferTab", "SentInvitationsTab"));
  Screenshot("family-manager");

  Tap("add_member_btn");
  Type("SearchInput", "nina");
  Tap("Search");
  See("user-3");
  Screenshot("family-search");
  Tap("user-3/Invite");
  Tap("Popup_team_invite_send_popup/OneButton");

  const QString invitation = FirstInvitation("medena_mila", "sent");
  Tap("SentInvitationsTab");
  SeeText("nova_nina");
  Screenshot("family-sent");
  Tap(invitation + "/Cancel");
  SeeNo(invitation);
  PullForPage2("SentInvitationsList", "GET /families/invitations/sent");

  Tap("MembersTab");
  Tap("family_member_2/Options");
  See("KickOut");
  Screenshot("family-member-options");
  Tap("KickOut");
  Tap("TopButton");
  // Seen first, so that a list still loading does not pass for one without the removed member.
  See("family_member_1");
  SeeNo("family_member_2");
  EXPECT_TRUE(Server.User("brzi_bojan")["familyRole"].isNull());
}

TEST_F(FamilyJourney, SendsDiamondsAndFindsThemInTheHistory) {
  OpenFamily("medena_mila");
  Tap("family_member_2/Transfer");
  Tap("option_100");
  SeeText("Cost", "105");
  Tap("option_1000");
  // The sender pays 5 percent on top: 100 costs 105 and 1000 costs 1050, so 12400 falls to 11350.
  SeeText("Cost", "1.050");
  Screenshot("family-transfer");
  Tap("Submit", 2);
  SeeText("FamilyManager/DiamondText", "11.3k");
  EXPECT_EQ(Server.User("medena_mila")["diamonds"], 12400 - 1050);

  Tap("TransferTab");
  // The sign is U+2212, not a hyphen, and the amount is the one sent, without the extra 50.
  SeeText("−1.000");
  Screenshot("family-history");
  PullForPage2("TransactionsList", "GET /families/transactions");
}

TEST_F(FamilyJourney, ShowsMarkupInANameAsItsText) {
  // The picture would come from the test server, so if the name were read as markup, the request
  // would be counted.
  const QString name = "<img src='" + Server.Url() + "/spy.png'><b>Bo</b>";
  Server.PatchUser("brzi_bojan", {{"username", name}});
  OpenFamily("medena_mila");
  SeeText("family_member_2", name);
  for (const QString button : {"Transfer", "Options"}) {
    Tap("family_member_2/" + button);
    SeeText("Username", name);
    Screenshot("family-long-name-" + button.toLower());
    Tap("Close");
  }
  EXPECT_EQ(Server.Count("GET /spy.png"), 0);
}

TEST_F(FamilyJourney, AMemberReadsTheRulesAndLeaves) {
  OpenFamily("brzi_bojan");
  See("family_member_2/Options");
  EXPECT_THAT(TabsShown(), ElementsAre("MembersTab", "TransferTab"));
  // A member has options for one person, himself, and there KickOut means leaving.
  EXPECT_EQ(CountOf("Options"), 1);
  EXPECT_EQ(CountOf("add_member_btn") + CountOf("family_member_2/Transfer"), 0);
  Screenshot("family-member");
  Tap("Info");
  See("InfoPage");
  Screenshot("family-rules");
  Tap("Back");

  Tap("family_member_2/Options");
  Tap("KickOut");
  SeeText("PopupText", "napustiš");
  Tap("TopButton");
  See("StartFamily");
}

TEST_F(FamilyJourney, ANewcomerDeniesOneInvitationAndAcceptsAnother) {
  OpenFamily("nova_nina");
  See("StartFamily");
  EXPECT_THAT(TabsShown(), ElementsAre("MembersTab", "ReceivedInvitationsTab", "SentInvitationsTab"));
  Screenshot("family-none");

  const QString denied = FirstInvitation("nova_nina", "received");
  Tap("ReceivedInvitationsTab");
  See(denied);
  Screenshot("family-received");
  Tap(denied + "/Deny");
  SeeNo(denied);
  // Asked for again, since the denied invitation is gone and another one now comes first.
  Tap(FirstInvitation("nova_nina", "received") + "/Accept", 2);
  See("family_member_3");
  EXPECT_THAT(TabsShown(), ElementsAre("MembersTab", "TransferTab"));
}
