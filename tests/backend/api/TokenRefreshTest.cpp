/*
 * Checks what becomes of API calls answered with 401: whether the token is refreshed, the call
 * sent again or the user signed out. The first two tests wait on a real socket; in the others the
 * test itself answers the fake client's open requests, so the order of replies and sign-ins
 * decides the result. Finished calls append "ok" or a status to outcomes, and the surviving token
 * is read back with AccessToken::Load.
 */
#include "backend/api/SocketFixture.h"
#include "backend/signin/UserDataManager.h"
#include "support/FakeHttpClient.h"

using testing::ElementsAre;

namespace {

using RefreshOverSocket = SocketFixture;

TEST_F(RefreshOverSocket, AnAnswerWithoutEndFailsAsALostConnectionAndSaysWhy) {
  server.OnRequest = [](const RawHttpServer::Request& request) {
    // The promised length is out of reach, so the call ends at the 16 MiB named in the log line
    // below, with "0" in place of a status.
    request.ReplyWithoutEnd("HTTP/1.1 200 OK\r\nContent-Length: 999999999999\r\n\r\n", QByteArray(64 << 10, '{'));
  };
  Start(api.Config());
  ASSERT_TRUE(WaitUntil([this] { return !outcomes.isEmpty(); }));
  EXPECT_THAT(outcomes, testing::ElementsAre("0"));
  EXPECT_TRUE(shell.ShowsConnectionError);
  EXPECT_TRUE(log.Has("Empty response: the answer to GET passed 16 MiB url: " + Url() + "/apps/config"));
}

TEST_F(RefreshOverSocket, ManySimultaneous401sCauseOneRefresh) {
  int refreshes = 0;
  server.OnRequest = [&](const RawHttpServer::Request& request) {
    if (request.Line != kRefresh) {
      return request.Reply(kExpired, request.Headers["authorization"] == "Bearer access-two" ? 200 : 401);
    }
    ++refreshes;
    EXPECT_EQ(request.Body, "refresh_token=refresh-one&grant_type=refresh_token");
    request.Reply(kNewToken);
  };
  for (int id = 0; id < 40; ++id) Start(api.AuctionsCreateBid(id, 5));
  ASSERT_TRUE(WaitUntil([this] { return outcomes.size() == 40; }));
  EXPECT_EQ(outcomes.count("ok"), 40);
  EXPECT_EQ(refreshes, 1);
  // 40 refused bids, 1 refresh and 40 bids sent again.
  EXPECT_EQ(server.Received.size(), 81);
  EXPECT_EQ(Model::AccessToken::Load().value().RefreshToken, "refresh-two");
}

struct TokenRefresh : ApiFixture<FakeHttpClient> {
  static constexpr auto kMe = "GET /users/me";

  // While a token is held, this leaves a refresh open for the test to answer; a second call made
  // meanwhile shares it.
  void StartExpiredCall() {
    Start(api.GetMe());
    http.Reply(kMe, kExpired, 401);
  }
};

TEST_F(TokenRefresh, ARejectedRefreshTokenSignsTheUserOut) {
  for (const char* rejection :
       {R"({"error": "invalid_grant", "error_description": "Invalid refresh token: r"})", R"({"error": "any"})"}) {
    // The first rejection names the held token, r, and the second has no description; both sign
    // the user out, so each round needs a new sign-in.
    Api::SignIn({.Token = "a", .RefreshToken = "r"});
    shell = {};
    outcomes.clear();
    StartExpiredCall();
    StartExpiredCall();
    http.Reply(kRefresh, rejection, 400);

    EXPECT_THAT(outcomes, ElementsAre("401", "401"));
    EXPECT_FALSE(api.AccessToken || Model::AccessToken::Load());
    EXPECT_THAT(shell.Events,
                ElementsAre("refreshtoken_error http_code=400", "refreshtoken_error_clear http_code=400"));
    ASSERT_EQ(shell.Notices.size(), 1);
    EXPECT_EQ(shell.Notices[0].Text, "You were signed out.");
    shell.Notices[0].OnButton();
    EXPECT_THAT(shell.Scenes, ElementsAre("App"));
  }
  // With no token left the 401 goes straight to the caller: a third outcome since the last clear,
  // and still one refresh per round.
  StartExpiredCall();
  EXPECT_EQ(outcomes.size(), 3);
  EXPECT_EQ(http.Count(kRefresh), 2);
}

TEST_F(TokenRefresh, AnyOtherFailureKeepsTheTokenAndTheNext401TriesAgain) {
  const std::pair<const char*, int> answers[] = {
      {"", 500},
      {"", 0},
      {"", 401},
      {"{}", 200},
      {R"({"error": "invalid_grant", "error_description": "Invalid refresh token: another"})", 400}};
  // A 200 without a token counts as a failure with status 0, and a 400 that names a token other
  // than the held one does not sign the user out.
  for (const auto& [body, status] : answers) {
    StartExpiredCall();
    http.Reply(kRefresh, body, status);
    EXPECT_EQ(Model::AccessToken::Load().value().Token, "access-one");
  }
  EXPECT_THAT(outcomes, ElementsAre("500", "0", "401", "0", "400"));
  EXPECT_TRUE(shell.Notices.empty());
}

TEST_F(TokenRefresh, AnAnswerWithoutARefreshTokenKeepsTheOneHeld) {
  StartExpiredCall();
  http.Reply(kRefresh, R"({"access_token": "access-two"})");
  EXPECT_EQ(Model::AccessToken::Load().value().RefreshToken, "refresh-one");

  // So the next expiry can still be mended.
  http.Reply(kMe, kExpired, 401);
  http.Reply(kRefresh, kNewToken);
  EXPECT_EQ(http.Count(kRefresh), 2);
  EXPECT_EQ(Model::AccessToken::Load().value().RefreshToken, "refresh-two");
}

TEST_F(TokenRefresh, GivesUpAfterThreeRefreshes) {
  http.Always(kMe, kExpired, 401);
  http.Always(kRefresh, kNewToken);
  Start(api.GetMe());
  clock.Advance();
  EXPECT_THAT(outcomes, ElementsAre("401"));
  EXPECT_EQ(http.Count(kRefresh), 3);
  // One line for the 401 of the first call and one for each of its three resends.
  EXPECT_EQ(log.Lines().filter("RetryWithAuthIfNeeded: ").size(), 4);
}

TEST_F(TokenRefresh, A401ThatTheRefreshOvertookIsSentAgainWithoutAnother) {
  // Sent before the refresh but refused after it, so the new token is already there and a resend
  // is enough.
  Start(api.Shop());
  StartExpiredCall();
  http.Reply(kRefresh, kNewToken);
  http.Reply("GET /shop", kExpired, 401);
  EXPECT_TRUE(http.IsOpen("GET /shop"));
  EXPECT_EQ(http.Count(kRefresh), 1);

  // That resend is none of the three refreshes that the call may have.
  http.Always(kRefresh, kNewToken);
  http.Always("GET /shop", kExpired, 401);
  http.Reply("GET /shop", kExpired, 401);
  clock.Advance();
  EXPECT_THAT(outcomes, ElementsAre("401"));
  // One refresh for the user call above and three for the shop call.
  EXPECT_EQ(http.Count(kRefresh), 4);
}

TEST_F(TokenRefresh, OutlivesItsCallersAndARestart) {
  Subscription call = api.GetMe().Subscribe([] { ADD_FAILURE(); }, {});
  http.Reply(kMe, kExpired, 401);
  call.Dispose();
  Api::SignIn(Model::AccessToken::Load().value());
  // The disposed call is not sent again, yet the new token is still saved.
  http.Reply(kRefresh, kNewToken);
  EXPECT_EQ(Model::AccessToken::Load().value().Token, "access-two");
  EXPECT_EQ(http.Count(kMe), 1);
}

TEST_F(TokenRefresh, NothingOfAFormerUserComesBack) {
  UserDataManager users;
  Start(api.BuyShopJokersPackage(1));
  http.Always(kRefresh, kNewToken);
  StartExpiredCall();
  users.LoadMe([](const auto&) { ADD_FAILURE(); });

  Api::SignOut();
  clock.Advance();
  EXPECT_FALSE(api.AccessToken || Model::AccessToken::Load());
  Api::SignIn({.Token = "next", .RefreshToken = "next"});
  http.Reply(kMe, R"({"id": 1})");
  http.Reply("POST /shop/jokers/packages/1", kExpired, 401);

  EXPECT_FALSE(users.Me());
  EXPECT_THAT(outcomes, ElementsAre("401", "401"));
  // The purchase, two reads of the user and one refresh; a fifth request would be a former user's
  // call repeated under the next user's token.
  EXPECT_EQ(http.Sent.size(), 4);
}

}  // namespace
