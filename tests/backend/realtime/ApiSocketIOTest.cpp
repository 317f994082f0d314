/*
 * Checks the channel that joins rooms and turns socket events into signals. ChannelRules uses a
 * fake client, so a test decides when the connection opens, drops or receives and reads the
 * emitted texts directly. RealChannel and LiveChannel run the real client against a DevServer and
 * wait for its room list or for signals. In both, the clock is a fake one: room requests are
 * queued and go out on a later pass, so a test has to advance the clock before it can see them.
 */
#include "backend/realtime/ApiSocketIO.h"
#include "backend/signin/UserDataManager.h"
#include "platform/desktop/SocketIoClient.h"
#include "support/DevServer.h"
#include "support/FakeClock.h"
#include "support/FakeShell.h"
#include "support/FakeSocketClient.h"
#include "support/LogCapture.h"
#include "support/RawHttpServer.h"
#include "support/Testing.h"

namespace {

using namespace Scripts::Model;
using testing::ElementsAre;

constexpr qint64 kBigId = 9'007'199'254'740'993;

// Socket is declared last because it is built from Settings, Client and Shell: they must exist
// before it and are destroyed after it. Tests change Settings and Shell later on, and Socket
// follows those changes.
template <class SocketClientType>
struct Channel : testing::Test {
  // A user is signed in from the start, since room requests without one are held back.
  Channel() { Users.SetMe(User{.Id = 1}); }

  LogCapture Log;
  FakeClock Time;
  NetworkTime ServerTime;
  UserDataManager Users;
  Config Settings{.ENV = Config::Environment::DEV};
  FakeShell Shell;
  SocketClientType Client;
  ApiSocketIO Socket{Settings, Client, Shell};
};

struct ChannelRules : Channel<FakeSocketClient> {
  // What has been emitted by the end of the next pass.
  QStringList Emitted() {
    // The pass runs first, then the list is emptied, so each call returns just what was emitted
    // since the last one.
    Time.Advance();
    return std::exchange(Client.Emits, {});
  }
  // The same after a reconnection, without the two fixed rooms.
  QStringList Reconnected() {
    Client.Drop();
    Client.Accept();
    return Emitted().mid(2);
  }
};

// The address is looked up at each Connect, so one that the shell learns later replaces the
// default.
TEST_F(ChannelRules, TheEndpointIsTheServersOrElseTheDefault) {
  EXPECT_FALSE(Client.IsOpen);
  Socket.Connect();
  EXPECT_EQ(Client.Url.toString(), Settings.DefaultSocketUrl);
  Shell.Socket = "https://live.example.org/socket.io/";
  Socket.Connect();
  EXPECT_EQ(Client.Url.toString(), Shell.Socket);
}

TEST_F(ChannelRules, AnEarlyRequestWaitsForTheConnectAndThenForTheNextPass) {
  Socket.JoinQuizRoom({.Id = kBigId});
  // No room is held yet, as the token 0 below shows, so this leave emits nothing and does not
  // cancel the join before it.
  Socket.LeaveQuizRoom();
  Time.Advance();
  EXPECT_EQ(Socket.CurrentQuizRoomToken(), 0);
  Client.Accept();
  // The fixed rooms are joined within the connect itself; the queued quiz room has to wait for the
  // pass that Emitted runs.
  EXPECT_THAT(Client.Emits, ElementsAre("join common", "join auctions"));
  EXPECT_THAT(Emitted().mid(2), ElementsAre("join trivia-quiz:9007199254740993"));
  EXPECT_EQ(Socket.CurrentQuizRoomToken(), kBigId);
}

TEST_F(ChannelRules, RequestsRunInOrderAndTheLatestOfEachKindRepeatsOnReconnect) {
  // The first call serves as the first connect.
  Reconnected();
  Socket.JoinTeamChatRoom({.Token = "bees"});
  Socket.JoinSuperChRoom({.Id = 3});
  Socket.JoinQuizRoom({.Id = 5});
  EXPECT_THAT(Emitted(), ElementsAre("join team-chat:bees", "join super-challenge:3", "join trivia-quiz:5"));

  Socket.LeaveQuizRoom();
  Socket.JoinQuizRoom({.Id = 6});
  // A leave on its way is not asked for again.
  Socket.LeaveSuperChRoom();
  Socket.LeaveSuperChRoom();
  // The token changes when the pass runs the request, not when the request is made, so it is still
  // 5 here.
  EXPECT_EQ(Socket.CurrentQuizRoomToken(), 5);
  EXPECT_THAT(Emitted(), ElementsAre("leave trivia-quiz:5", "join trivia-quiz:6", "leave super-challenge:3"));
  // The order is now by kind, not by request. The leave is repeated too, but its room was
  // forgotten when it first ran, hence the 0.
  EXPECT_THAT(Reconnected(), ElementsAre("join trivia-quiz:6", "leave super-challenge:0", "join team-chat:bees"));
}

TEST_F(ChannelRules, ARequestWithNobodySignedInWaitsForTheNextConnect) {
  Reconnected();
  Users.SetMe({});
  Socket.JoinQuizRoom({.Id = 5});
  // The pass emits nothing, but the request is kept as the latest of its kind and goes out after
  // the reconnect.
  EXPECT_THAT(Emitted(), ElementsAre());
  Users.SetMe(User{.Id = 1});
  EXPECT_THAT(Reconnected(), ElementsAre("join trivia-quiz:5"));
}

TEST_F(ChannelRules, TheNextUserInheritsNoRoom) {
  for (const bool isConnected : {true, false}) {
    Reconnected();
    // The second join does not leave the first room, so both have to be left below.
    for (const char* token : {"bees", "bears"}) {
      Socket.JoinTeamChatRoom({.Token = token});
      Emitted();
    }
    // Still queued when all rooms are left: it gets no leave, and its join must not go out later
    // under the next user.
    Socket.JoinQuizRoom({.Id = 5});
    if (!isConnected) Client.Drop();

    Socket.LeaveAllRooms();
    const QStringList leaves{"leave team-chat:bees", "leave team-chat:bears"};
    // Read from the client without a pass, because the leaves have to go out at once, before the
    // user changes. On a dropped connection there is nothing to send.
    EXPECT_EQ(std::exchange(Client.Emits, {}), isConnected ? leaves : QStringList());
    EXPECT_EQ(Socket.CurrentTeamChatRoomToken(), "");
    Users.SetMe(User{.Id = 2});
    EXPECT_THAT(Emitted(), ElementsAre());
    EXPECT_THAT(Reconnected(), ElementsAre());
  }
}

TEST_F(ChannelRules, AnErrorOpensTheOverlayAndADisconnectClosesIt) {
  Client.Fail();
  // A connect does not close the overlay that the error opened; the drop below does.
  Client.Accept();
  EXPECT_TRUE(Shell.ShowsConnectionError);
  Client.Drop();
  EXPECT_FALSE(Shell.ShowsConnectionError);
}

TEST_F(ChannelRules, TheLogHoldsNoTeamTokenAndInProductionNoPayload) {
  Client.Receive("joined", R"({"success":true,"room":"team-chat:hush"})");
  Client.Receive("TEAM_MESSAGE", R"({"text":"Zdravo","user":{"team":{"token":"hush"}}})");
  EXPECT_TRUE(Log.Has("Socket: OnJoined! "));
  EXPECT_TRUE(Log.Has("Zdravo"));
  // The token came in twice, once in a room name and once deep inside a payload.
  EXPECT_FALSE(Log.Has("hush"));

  Settings.ENV = Config::Environment::PRODUCTION;
  Client.Accept();
  Client.Receive("TRIVIA_QUIZ_UPDATE");
  EXPECT_TRUE(Log.Has("Socket: OnConnect!"));
  // In production the event's name is missing from the log as well, though the connect is still
  // logged.
  EXPECT_FALSE(Log.Has("QUIZ_UPDATE"));
}

TEST_F(ChannelRules, EventsThatDoNotDecodeAreToldAtMostOnceASecond) {
  const auto told = [this] { return Log.Lines().filter("not decode"); };
  // The clock stands still, so the first event is told and the other 9999 are counted in silence.
  for (int event = 0; event < 10'000; ++event) Client.Receive("TRIVIA_QUIZ_UPDATE", R"({"id":"7"})");
  ASSERT_EQ(told().size(), 1);
  EXPECT_THAT(told().front().toStdString(), testing::StartsWith("Socket: dropped an event that does not decode:"));

  Time.Advance(1s);
  Client.Receive("TRIVIA_QUIZ_UPDATE", "[]");
  ASSERT_EQ(told().size(), 2);
  // 9999 silent ones and the one just received make 10000.
  EXPECT_THAT(told().back().toStdString(),
              testing::StartsWith("Socket: dropped 10000 events that do not decode since the last such line"));
}

using RealChannel = Channel<SocketIoClient>;

TEST_F(RealChannel, BesideASecureServiceGoesToAClearAddressAndSaysSoOnce) {
  const DevServer server;
  Settings.ApiUrl = "https://api.test";
  // The other scheme keeps the two rounds apart: each address is told once, so with equal
  // addresses the second round would add no line.
  Settings.DefaultSocketUrl = server.SocketUrl().replace("http:", "ws:");
  for (const QString& named : {QString(), server.SocketUrl()}) {
    Shell.Socket = named;
    for (int attempt = 0; attempt < 2; ++attempt) Socket.Connect();
    EXPECT_TRUE(WaitUntil([&] {
      Time.Advance();
      return server.Rooms() == QStringList{"auctions", "common"};
    }));
    const QString address = named.isNull() ? Settings.DefaultSocketUrl : named;
    // The address is escaped because its dots would match any character, and the end is anchored
    // so that a longer address does not count.
    const QRegularExpression line(QRegularExpression::escape("in the clear beside a secure service: " + address) + '$');
    EXPECT_EQ(Log.Lines().filter(line).size(), 1) << address;
    Socket.Disconnect();
    // Waits until the server has let go of the rooms, or the next round could pass on those of
    // this one.
    EXPECT_TRUE(WaitUntil([&] { return server.Rooms().isEmpty(); }));
  }
}

struct LiveChannel : Channel<SocketIoClient> {
  // Each test starts connected and in the two fixed rooms, so later events and joins have a live
  // connection.
  void SetUp() override {
    Shell.Socket = Server.SocketUrl();
    Socket.Connect();
    ASSERT_TRUE(IsIn({"auctions", "common"}));
  }
  // The whole list must match, in alphabetical order. Each look advances the clock, because queued
  // requests go out on a pass and real time alone would not bring one.
  bool IsIn(const QStringList& rooms) {
    return WaitUntil([&] {
      Time.Advance();
      return Server.Rooms() == rooms;
    });
  }
  // The JSON goes into the frame as it is, so broken text can be sent too, which Emit with its
  // QJsonObject could not do.
  void Send(const QString& event, const QString& json) { Server.EmitFrame(QString(R"(42["%1",%2])").arg(event, json)); }

  // Sends the event and expects its signal, once, with a record that passes the check.
  template <class Record, class Check>
  void Expect(const QString& event, const QJsonObject& payload, void (ApiSocketIO::*signal)(const Record&),
              Check check) {
    // The event and the check are captured by copy because the signal comes after Expect has
    // returned.
    QObject::connect(&Socket, signal, [this, event, check](const Record& record) {
      EXPECT_TRUE(check(record)) << event;
      Raised.append(event);
    });
    Sent.append(event);
    Server.Emit(event, payload);
  }

  DevServer Server;
  QStringList Sent;
  QStringList Raised;
};

TEST_F(LiveChannel, EveryEventDecodesIntoItsOwnSignal) {
  using S = ApiSocketIO;
  const QJsonObject id{{"id", 7}};
  const QJsonObject text{{"text", "čaj"}};
  const auto hasId = [](const auto& record) { return record.Id == 7; };
  const auto hasText = [](const auto& record) { return record.Text == "čaj"; };
  Expect("TRIVIA_QUIZ_UPDATE", id, &S::OnQuizUpdate, hasId);
  Expect("TRIVIA_QUIZ_START", id, &S::OnQuizStart, hasId);
  Expect("TRIVIA_QUIZ_NEW_QUESTION", {{"question", id}}, &S::OnQuizQuestion,
         [](const auto& selection) { return selection.Question && selection.Question->Id == 7; });
  Expect("TRIVIA_QUIZ_CORRECT_ANSWER", id, &S::OnQuizAnswer, hasId);
  Expect("TRIVIA_QUIZ_END", id, &S::OnQuizEnd, hasId);
  Expect("TRIVIA_QUIZ_INTERLUDE", text, &S::OnQuizInterlude, hasText);
  // The intro and the outro each arrive under their own key but end up in Text.
  Expect("TRIVIA_QUIZ_QUESTION_INTRO", {{"intro", "čaj"}}, &S::OnQuizQuestionIntro, hasText);
  Expect("TRIVIA_QUIZ_QUESTION_OUTRO", {{"outro", "čaj"}}, &S::OnQuizQuestionOutro, hasText);
  Expect("TRIVIA_QUIZ_ANSWER_SELECTION_STATS", {{QString::number(kBigId), 62.5}}, &S::OnQuizAnswerSelectionStats,
         [](const AnswerStats& stats) { return stats.at(kBigId) == 62.5; });
  Expect("GIVEAWAY_START", id, &S::OnGiveawayStart, hasId);
  Expect("SUPER_CHALLENGE_START", id, &S::OnSuperChallengeStart, hasId);
  Expect("SUPER_CHALLENGE_END", id, &S::OnSuperChallengeEnd, hasId);
  Expect("SUPER_CHALLENGE_UPDATE", id, &S::OnSuperChallengeUpdate, hasId);
  Expect("SUPER_CHALLENGE_INTERLUDE", text, &S::OnSuperChallengeInterlude, hasText);
  Expect("SUPER_CHALLENGE_QUESTION", id, &S::OnSuperChallengeQuestion, hasId);
  Expect("TEAM_MESSAGE", text, &S::OnTeamMessage, hasText);
  Expect("AUCTION_UPDATE", id, &S::OnAuctionUpdate, hasId);
  Expect("AUCTION_BID_OUTCOME", {{"auctionId", 7}}, &S::OnAuctionBidOutcome,
         [](const AuctionBidOutcome& outcome) { return outcome.AuctionId == 7; });
  QObject::connect(&Socket, &S::OnVoucherUpdate, [this] { Raised.append("VOUCHER_UPDATE"); });
  // Has no payload, so it is sent as a raw frame. It goes last: events arrive in order, so once it
  // is raised the earlier ones have been handled.
  Server.EmitFrame(R"(42["VOUCHER_UPDATE"])");
  Sent.append("VOUCHER_UPDATE");

  EXPECT_TRUE(WaitUntil([&] { return Raised.contains("VOUCHER_UPDATE"); }));
  // Comparing whole lists also catches a signal that is raised twice, out of turn or for another
  // event.
  EXPECT_EQ(Raised, Sent);
}

TEST_F(LiveChannel, AMalformedPayloadOrFrameDropsOnlyItself) {
  std::vector<qint64> ids;
  QObject::connect(&Socket, &ApiSocketIO::OnQuizUpdate, [&](const TriviaQuiz& quiz) { ids.push_back(quiz.Id); });
  for (const char* json : {R"({"id":)", R"({"id":"7"})", "null", "[]"}) Send("TRIVIA_QUIZ_UPDATE", json);
  for (const char* frame : {"", "junk", "42", R"(42["TRIVIA_QUIZ_UPDATE"])", "44{}"}) Server.EmitFrame(frame);
  Send("NEVER_HEARD_OF", "{}");
  // The one good event comes last, so its arrival shows that the bad ones before it were passed
  // over and that the connection held.
  Send("TRIVIA_QUIZ_UPDATE", R"({"id":9007199254740993})");

  EXPECT_TRUE(WaitUntil([&] { return !ids.empty(); }));
  EXPECT_THAT(ids, ElementsAre(kBigId));
  EXPECT_FALSE(Log.Has("OnDisconnect"));
}

TEST_F(LiveChannel, RoomsAreJoinedAgainAfterTheServerIsKilledAndRestarted) {
  const QStringList rooms{"auctions", "common", "super-challenge:3", "team-chat:bees", "trivia-quiz:5"};
  QObject::connect(&Socket, &ApiSocketIO::OnJoin, [this](bool success, const QString& room) {
    if (success) Raised.append(room);
  });
  Socket.JoinQuizRoom({.Id = 5});
  Socket.JoinSuperChRoom({.Id = 3});
  Socket.JoinTeamChatRoom({.Token = "bees"});
  ASSERT_TRUE(IsIn(rooms));
  // The last room asked for is also the last to be confirmed, so its signal closes the joining.
  ASSERT_TRUE(WaitUntil([&] { return Raised.contains("team-chat:bees"); }));

  Server.Kill();
  // The real disconnect has to be seen before the fake clock moves on, so that the time counts
  // towards reconnecting.
  ASSERT_TRUE(WaitUntil([&] { return Log.Has("Socket: OnDisconnect!"); }));
  Time.Advance(1500ms);
  ASSERT_TRUE(WaitUntil([&] { return Shell.ShowsConnectionError; }));
  Server.Restart();
  Time.Advance(3s);
  EXPECT_TRUE(IsIn(rooms));

  // Leaves the three requested rooms; the two fixed ones stay.
  Socket.LeaveAllRooms();
  EXPECT_TRUE(IsIn({"auctions", "common"}));
}

}  // namespace
