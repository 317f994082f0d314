/*
 * Checks that the team chat stays at its newest message and that the rankings page, filter and
 * load correctly by gameweek, by season and overall. Message counts are tracked through the whole
 * chat test, so a lost or doubled message fails the next wait.
 */
#include "journeys/teams/TeamsJourney.h"

TEST_F(TeamsJourney, TheChatRestsOnTheNewestMessageWhoeverWritesIt) {
  // Count, position and lag must hold in the same look at the list, as it may be at its end before
  // the last message has arrived.
  const auto awaitMessages = [&](int count) {
    Await("the last message", [&] {
      const QQuickItem& list = See("Messages");
      return CountOf("msg-*") == count && list.property("atYEnd").toBool() && list.property("lag") == 0;
    });
  };
  OpenAs("medena_mila");
  Tap("OpenChat");
  awaitMessages(50);
  // The other member may write only once the app is in the room, or the message could be sent out
  // before anyone here listens.
  Await("the room", [&] { return !Server.Rooms().filter("team-chat:").isEmpty(); });
  Server.Call("brzi_bojan", "POST /teams/messages", {{"predefinedMessageId", 7}});
  awaitMessages(51);
  SeeText("Messages", "hajde da stisnemo do kraja kola!");

  Tap("ShowPredefined");
  Await("the panel", [&] {
    // The panel has slid in when its lower edge is within the popup, with one pixel to spare for
    // rounding.
    return See("Predefined").mapToScene({0, See("Predefined").height()}).y() <= See("MessagesPopup").height() + 1;
  });
  awaitMessages(51);
  Screenshot("teams-chat-phrases");
  SeeText("pm-7", "hajde da stisnemo do kraja kola!");
  EXPECT_EQ(See("pm-11").x(), See("pm-2").x());
  EXPECT_LT(See("pm-1").x(), See("pm-2").x());

  Server.PatchConfig({{"teamReplySeconds", 0.2}});
  Tap("pm-2");
  // The phrase just sent and the reply to it, due after 0.2 seconds, make 51 + 2 = 53.
  awaitMessages(53);
  EXPECT_EQ(CountOf("Predefined"), 0);
  Screenshot("teams-chat");
  Tap("Back");
  Tap("OpenChat");
  awaitMessages(53);
}

TEST_F(TeamsJourney, RanksByGameweekBySeasonAndOverall) {
  OpenAs("medena_mila");
  Tap("OpenRankings");
  SeeText("MyRank", "Medena družina");
  Screenshot("teams-rankings");
  ExpectPages("Ranks", 20, 40);

  Tap("DropDownInput");
  See("Option_1");
  Screenshot("teams-periods");
  Tap("Option_1");
  AwaitRows("Ranks", 20);
  EXPECT_EQ(Server.Value("GET /teams/rankings", "gameweekId"), "13");

  Tap("SeasonToggle");
  Await("the season", [&] { return Server.Value("GET /teams/rankings", "seasonId") == "3"; });
  See("MyTeam");
  // The gameweek picked above must not carry over as a position in the list of seasons.
  EXPECT_EQ(See("DropDownInput").property("currentIndex"), 0);
  EXPECT_EQ(CountOf("MyRank"), 0);
  Screenshot("teams-season");

  Server.Answer("GET /gameweeks", "[]");
  Tap("GameweekToggle");
  SeeText("NoData", "nijedno kolo");
  Screenshot("teams-no-gameweek");

  Tap("OpenOverall");
  See("RankList/Rank");
  Screenshot("teams-overall");
  ExpectPages("Ranks", 20, 40);
}

TEST_F(TeamsJourney, WithSeasonsOffOnlyGameweeksRemain) {
  Server.PatchConfig({{"seasonEnabled", false}});
  OpenAs("medena_mila");
  See("member_0/Points");
  SeeText("GameweekInfo", "Kolo");
  EXPECT_EQ(CountOf("SeasonPoints"), 0);
  // A season's award limit is the server's to show.
  See("member_4/AwardLimitInfo");
  Screenshot("teams-no-seasons");
  Tap("OpenRankings");
  AwaitRows("Ranks", 20);
  EXPECT_EQ(CountOf("SeasonToggle"), 0);
}
