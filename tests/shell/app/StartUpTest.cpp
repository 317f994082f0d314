/*
 * Starts the whole app against a fake server, clock, socket and credential store, and checks which
 * scene, popup or overlay it ends in. Hold keeps a route's requests waiting, over several requests
 * if need be, until Reply answers one with a body and a status. Restarts take effect only once the
 * clock is advanced, so Time.Advance follows the taps that cause them. The later tests, on
 * DeviceServices, use the same fixture for the web view and the rating prompt.
 */
#include "backend/api/Api.h"
#include "backend/signin/UserDataManager.h"
#include "shell/app/App.h"
#include "shell/app/SceneLoader.h"
#include "shell/device/RateApp.h"
#include "shell/device/WebView.h"
#include "shell/ui/ConnectionErrorPopup.h"
#include "support/app/AppTest.h"

struct StartUp : AppTest {
  static QString Scene() { return SceneLoader::Instance().ActiveSceneName(); }
};

TEST_F(StartUp, TheStoredTokenAndTheUsersStateChooseTheScene) {
  for (const auto& [state, scene] : {std::pair{"NORMAL", "Home"}, {"UNREGISTERED", "Auth"}, {"BANNED", "Home"}}) {
    PatchMe(QByteArray(R"({"state": ")") + state + "\"}");
    Launch();
    EXPECT_EQ(Scene(), scene) << state;
  }
  Credentials.Remove("Token");
  // Forgetting the earlier launches lets the count below speak for this one alone: without a token
  // the user is not even asked for.
  Http.Sent.clear();
  Launch();
  EXPECT_EQ(Scene(), "Auth");
  EXPECT_EQ(Http.Count("GET /users/me"), 0);
}

TEST_F(StartUp, AFailedUserIsRetriedAndMaintenanceRestarts) {
  Http.Hold("GET /users/me");
  Launch();
  Reply("GET /users/me", "", 500);
  ASSERT_EQ(OpenPopup(), "connection_error");
  // After a 500 the button repeats only the user's request, so the configuration count is still 1
  // below. After a 503 it restarts the app, which fetches the configuration a second time.
  Popup::Instance().OneButton_OnClick();
  Reply("GET /users/me", "", 503);
  ASSERT_EQ(OpenPopup(), "api_error");
  EXPECT_EQ(Http.Count("GET /apps/config"), 1);
  Popup::Instance().OneButton_OnClick();
  Time.Advance();
  EXPECT_EQ(Http.Count("GET /apps/config"), 2);
}

TEST_F(StartUp, ARefusedTokenThatCannotBeRenewedLeadsToTheSignIn) {
  Credentials.Set("Token", R"({"access_token": "access"})");
  Http.Hold("GET /users/me");
  Launch();
  Reply("GET /users/me", R"({"message": "Unauthenticated."})", 401);
  // This token has no refresh token, so the 401 is final: the token is deleted and the sign-in
  // opens without a popup or a second try.
  EXPECT_EQ(OpenPopup(), "");
  EXPECT_EQ(Scene(), "Auth");
  EXPECT_FALSE(Model::AccessToken::Load());
  EXPECT_EQ(Http.Count("GET /users/me"), 1);

  // With a refresh token, a failed refresh is the server's trouble, and is tried again until it is over.
  Credentials.Set("Token", R"({"access_token": "access", "refresh_token": "refresh"})");
  Launch();
  Reply("GET /users/me", R"({"message": "Unauthenticated."})", 401);
  Reply("POST /oauth/token", "", 500);
  ASSERT_EQ(OpenPopup(), "connection_error");
  Popup::Instance().OneButton_OnClick();
  // The retry goes out with the old access token and is refused again, which starts a second
  // refresh. Only when that succeeds is the user asked for once more, and the answer leads Home.
  Reply("GET /users/me", R"({"message": "Unauthenticated."})", 401);
  Reply("POST /oauth/token", R"({"access_token": "renewed", "refresh_token": "refresh"})");
  Reply("GET /users/me", R"({"id": 1, "username": "mila", "state": "NORMAL", "termsAccepted": true})");
  EXPECT_EQ(Scene(), "Home");
}

TEST_F(StartUp, ARefusedConfigurationIsRetriedWithoutAToken) {
  Credentials.Remove("Token");
  Http.Hold("GET /apps/config");
  Launch();
  Reply("GET /apps/config", R"({"message": "Unauthenticated."})", 401);
  ASSERT_EQ(OpenPopup(), "connection_error");
  // Patching the configuration also ends the hold on its route, so the retry is answered without a
  // Reply.
  PatchConfig("{}");
  Popup::Instance().OneButton_OnClick();
  Time.Advance();
  EXPECT_EQ(Scene(), "Auth");
}

TEST_F(StartUp, OnlyARestartEndsTheOverlayOfAStartWithoutConnection) {
  Http.Hold("GET /apps/config");
  Launch();
  // Status 0 is a failure in transport, with no answer from a server. It opens the overlay, where
  // a 500 opens a popup.
  Reply("GET /apps/config", "", 0);
  ASSERT_TRUE(ConnectionErrorPopup::Instance().IsOpen);
  // The channel comes and goes by itself meanwhile.
  Socket.Accept();
  Socket.Drop();
  Time.Advance();
  ASSERT_TRUE(ConnectionErrorPopup::Instance().IsOpen);
  PatchConfig("{}");
  ConnectionErrorPopup::Instance().DidTapReload();
  Time.Advance();
  EXPECT_EQ(Scene(), "Home");
  EXPECT_FALSE(ConnectionErrorPopup::Instance().IsOpen);
}

TEST_F(StartUp, ARestartClearsTheUserAndIsNotOvertaken) {
  LaunchToHub();
  Http.Hold("GET /apps/config");
  App::Restart();
  // A scene asked for while the restart is pending must not win over it. The held configuration
  // then keeps the new start in its first scene, so that "App" can be seen.
  SceneLoader::Instance().LoadScene("Auth");
  Time.Advance();
  EXPECT_EQ(Scene(), "App");
  EXPECT_FALSE(UserDataManager::Instance().Me());
}

TEST_F(StartUp, ARefreshThatFailsInTransportLeavesTheStartTheOverlay) {
  LaunchToHub();
  Http.Hold("GET /apps/config");
  Http.Hold("POST /oauth/token");
  // The shell starts anew several times while the refresh that the first start's refused call began is on its way.
  for (int start = 0; start < 2; ++start) {
    App::Restart();
    Time.Advance();
    Reply("GET /apps/config", R"({"message": "Unauthenticated."})", 401);
  }
  // Both starts were refused, yet the second waits for the refresh already under way instead of
  // sending its own.
  EXPECT_EQ(Http.Count("POST /oauth/token"), 1);
  Reply("POST /oauth/token", "", 0);
  ASSERT_TRUE(ConnectionErrorPopup::Instance().IsOpen);
  PatchConfig("{}");
  ConnectionErrorPopup::Instance().DidTapReload();
  Time.Advance();
  EXPECT_EQ(Scene(), "Home");
}

struct DeviceServices : AppTest {};

TEST_F(DeviceServices, TheWebViewMarksTheQueryBeforeAnyFragment) {
  Launch();
  // The mark belongs to the query, so it goes in before the "#". A "?" or an "app=true" behind the
  // "#" is part of the fragment and counts neither as a query nor as a mark, while a mark already
  // in the query is not doubled.
  const std::pair<const char*, const char*> cases[] = {{"https://p/a", "https://p/a?app=true"},
                                                       {"https://p/a?x=1", "https://p/a?x=1&app=true"},
                                                       {"https://p/a?app=true", "https://p/a?app=true"},
                                                       {"https://p/a#b?c", "https://p/a?app=true#b?c"},
                                                       {"https://p/#app=true", "https://p/?app=true#app=true"},
                                                       {"https://p/a?token=k9x7", "https://p/a?token=k9x7&app=true"}};
  for (const auto& [url, opened] : cases) {
    WebView::Instance().Open(url);
    EXPECT_EQ(WebView::Instance().Url.value().toString(), opened);
  }
  EXPECT_TRUE(Log.Has("WebView Open https://p/a?x=1&app=true"));
  EXPECT_TRUE(Log.Has("WebView Open https://p/a?token=***&app=true"));
  // The page gets the real token, but the log shows only asterisks in its place.
  EXPECT_FALSE(Log.Has("k9x7"));
}

TEST_F(DeviceServices, TheRatingPromptKeepsItsDistance) {
  LaunchToHub();
  RateApp& rating = RateApp::Instance();
  const auto shows = [&](RateApp::Type type, Duration after) {
    Time.Advance(after);
    rating.Open(type);
    return rating.IsOpen.value();
  };
  // One round takes 181 s: a prompt declined for Diamonds still blocks Cheques after 180 s, and a
  // second later Diamonds may show again. The distance therefore holds across types.
  for (int declined = 0; declined < 5; ++declined) {
    ASSERT_TRUE(shows(RateApp::Type::Diamonds, 1s));
    rating.NotNow_OnClick();
    ASSERT_FALSE(shows(RateApp::Type::Cheques, 3min));
  }
  // The distance has passed here too, so it is the five refusals that stop Diamonds. They count
  // for that type alone, as Cheques shows a second later.
  EXPECT_FALSE(shows(RateApp::Type::Diamonds, 1s));
  EXPECT_TRUE(shows(RateApp::Type::Cheques, 1s));
  rating.Rate_OnClick();
  EXPECT_THAT(Phone.OpenedUrls, testing::ElementsAre(Settings.AndroidRatingURI.replace("{0}", "rs.tovrik.app")));
  // Four minutes exceed the distance, so it is the rating given that keeps Cheques away, though
  // not Notification.
  EXPECT_FALSE(shows(RateApp::Type::Cheques, 4min));
  EXPECT_TRUE(shows(RateApp::Type::Notification, 0s));
}

TEST_F(DeviceServices, WhereTheEngineWouldRefuseThePageSaysWhyInItsPlace) {
  Launch();
  // The refusing pass comes first, so the second also proves that opening a page clears the
  // refusal left by the one before. The view opens with the same address either way.
  for (const bool refuses : {true, false}) {
    Phone.RefusesPages = refuses;
    WebView::Instance().Open("https://p/a");
    EXPECT_TRUE(WebView::Instance().IsOpen);
    EXPECT_EQ(WebView::Instance().Url.value().toString(), "https://p/a?app=true");
    EXPECT_EQ(WebView::Instance().Refusal.value().contains("--no-sandbox"), refuses);
    EXPECT_EQ(WebView::Instance().RefusalTitle.value().isEmpty(), !refuses);
  }
}
