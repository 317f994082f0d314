/*
 * Follows the team chat through its two sources, the history asked over HTTP and the messages
 * pushed by the socket, which merge into one list. The chat joins the team's room when it opens
 * and stays in it when it closes; a change of team makes it leave. So tests compare the list of
 * names with the exact joins and leaves in Socket.Emits, which the constructor clears after the
 * launch.
 */
#include "shell/app/App.h"
#include "social/teams/MessagesPopup.h"
#include "social/teams/TeamsFixture.h"

using Scripts::Teams::MessagesPopup;
using testing::ElementsAre;

struct TeamChat : TeamsFixture {
  TeamChat() {
    PatchMe(R"({"team": {"id": 1, "token": "a"}})");
    // The id is beyond 32 bits and has to return unshortened in predefinedMessageId.
    Http.Always("GET /teams/messages/predefined", R"([{"id": 5000000000, "text": "Hi"}])");
    LaunchToHub();
    Socket.Emits.clear();
  }

  static MessagesPopup& Chat() { return MessagesPopup::Instance(); }
  static QStringList Shown() { return Column(Chat().List, "name"); }

  void Reopen() {
    Chat().Close();
    Chat().Open();
    Time.Advance();
  }
};

TEST_F(TeamChat, ShowsEachMessageOnceAndListensOnlyWhileOpen) {
  Reopen();
  Reply("GET /teams/messages", R"([{"id": 2, "user": {"id": 9}}, {"id": 1}])");
  Chat().SendMessage(0);
  Chat().SendMessage(0);
  Receive("TEAM_MESSAGE", R"({"id": 3, "user": {"id": 1}})");
  // Message 3 has come by the socket already and comes again as the answer to the post, but makes
  // one row.
  Reply("POST /teams/messages", R"({"id": 3, "user": {"id": 1}})");
  EXPECT_EQ(Http.Count("POST /teams/messages"), 1);
  EXPECT_EQ(Http.Value("POST /teams/messages", "predefinedMessageId"), "5000000000");
  EXPECT_THAT(Column(Chat().List, "mine"), ElementsAre("false", "false", "true"));

  Scripts::Homes::Home::Instance().Page("QUIZ");
  EXPECT_FALSE(Chat().IsOpen);
  Receive("TEAM_MESSAGE", R"({"id": 5})");
  Reopen();
  // Message 5 was pushed while the chat was closed and now comes with the history, newest first;
  // the list runs oldest first.
  Reply("GET /teams/messages", R"([{"id": 5}, {"id": 4}, {"id": 3}])");
  EXPECT_THAT(Shown(), ElementsAre("msg-1", "msg-2", "msg-3", "msg-4", "msg-5"));
  EXPECT_THAT(Socket.Emits.filter("team-chat"), ElementsAre("join team-chat:a"));
}

TEST_F(TeamChat, ANewTeamGetsItsOwnRoomAndNoneOfTheFormerMessages) {
  Reopen();
  Receive("TEAM_MESSAGE", R"({"id": 1})");
  ReloadMe(R"({"team": {"id": 2, "token": "b"}})");
  EXPECT_FALSE(Chat().IsOpen);
  EXPECT_THAT(Socket.Emits, ElementsAre("join team-chat:a", "leave team-chat:a"));

  // A message names no team: until the new room is joined, it may still be the former team's.
  Audio.Played.clear();
  Chat().Open();
  Socket.Receive("TEAM_MESSAGE", R"({"id": 2})");
  Time.Advance();
  // The former team's history is still on its way.
  Reply("GET /teams/messages", "[]");
  // The single answer went to the new team's request, the former one having been dropped.
  EXPECT_FALSE(Http.IsOpen("GET /teams/messages"));
  EXPECT_THAT(Shown(), ElementsAre());
  EXPECT_TRUE(Chat().List.NoItems);
  EXPECT_FALSE(Audio.Played.contains("Message"));
  EXPECT_THAT(Socket.Emits, ElementsAre("join team-chat:a", "leave team-chat:a", "join team-chat:b"));
  Receive("TEAM_MESSAGE", R"({"id": 3})");
  EXPECT_THAT(Shown(), ElementsAre("msg-3"));

  Chat().Close();
  ReloadMe(R"({"team": null})");
  EXPECT_EQ(Socket.Emits.last(), "leave team-chat:b");
  // Without a team, opening has no effect.
  Reopen();
  EXPECT_FALSE(Chat().IsOpen);
}

TEST_F(TeamChat, TheRoomOfAFormerSceneIsLeftToo) {
  Reopen();
  App::Restart();
  Time.Advance();
  // The restart must have come back to the hub, or the reload below would prove nothing.
  ASSERT_NE(Scripts::Homes::Home::Find(), nullptr);
  ReloadMe(R"({"team": {"id": 2, "token": "b"}})");
  EXPECT_THAT(Socket.Emits.filter("team-chat"), ElementsAre("join team-chat:a", "leave team-chat:a"));
}

TEST_F(TeamChat, KeepsThePhrasesForTenMinutes) {
  Reopen();
  Time.Advance(10min - 1s);
  Reopen();
  EXPECT_EQ(Http.Count("GET /teams/messages/predefined"), 1);
  // The phrases are now ten minutes old, and at that age they are asked for again.
  Time.Advance(1s);
  Reopen();
  EXPECT_EQ(Http.Count("GET /teams/messages/predefined"), 2);
}
