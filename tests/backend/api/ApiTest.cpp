/*
 * Tests how Api calls behave from subscription to outcome, with replies fed in by hand. Each test
 * starts calls, answers them by route through the fake client and then checks the outcomes, the
 * loaders, the notices or the overlay. Work put off to a later turn runs when the test advances
 * the fake clock.
 */
#include "backend/api/ApiFixture.h"
#include "backend/signin/UserDataManager.h"
#include "support/FakeHttpClient.h"
#include "support/TempPreferences.h"

using testing::ElementsAre;

namespace {

using ApiTest = ApiFixture<FakeHttpClient>;

TEST_F(ApiTest, ACallIsColdAndEachSubscriptionIsOneRequest) {
  // The reply is 2^53 and the expected sum 2^53 + 1, which a double can't hold, so the value must
  // stay an integer all the way.
  const auto call = api.ReferralProfitSum("WEEK").Map([](qint64 sum) { return QString::number(sum + 1); });
  EXPECT_TRUE(http.Sent.empty());
  const Subscription kept = call.Subscribe([this](const QString& sum) { outcomes << sum; }, {});
  // Disposed at once: its request still counts among the two sent, but its handler must not run
  // and its route must not stay open.
  call.Subscribe([] { ADD_FAILURE(); }, {}).Dispose();
  http.Reply("GET /users/me/referrals/profit", "9007199254740992", 304);
  EXPECT_THAT(outcomes, ElementsAre("9007199254740993"));
  EXPECT_EQ(http.Sent.size(), 2);
  EXPECT_FALSE(http.IsOpen("GET /users/me/referrals/profit"));
}

TEST_F(ApiTest, AHandlerMayDestroyItsOwnerAndAFinishedCallLeavesNothingBehind) {
  for (const int status : {200, 500}) {
    auto screen = std::make_unique<QObject>();
    const auto close = [&, last = QString::number(status)](const auto&) {
      // This destroys the owner while its own handler runs. The next line still uses the captures,
      // so the handler has to outlive the owner.
      screen.reset();
      outcomes << last;
    };
    Send(WithLoader(api.Shop()), screen.get(), close, close);
    Send(WithLoader(api.GetNews()), screen.get(), close, close);
    clock.Advance();
    EXPECT_EQ(shell.Loaders, 2);
    http.Reply("GET /shop", "{}", status);
    clock.Advance();
    EXPECT_EQ(shell.Loaders, 0);
    // The news call was never answered; it ended because it shared the destroyed owner.
    EXPECT_FALSE(http.IsOpen("GET /news"));
  }
  EXPECT_THAT(outcomes, ElementsAre("200", "500"));

  const Subscription kept = WithLoader(api.Shop()).Subscribe([] {}, {});
  // No failure handler is given here, so the 409 below ends in a notice. It is the first notice,
  // which shows that the 500 above, having a handler, raised none.
  Send(api.Shop(), &owner, [] {});
  http.Reply("GET /shop", "{}");
  http.Reply("GET /shop", R"({"status": 409, "message": "Sold out"})", 409);
  clock.Advance();
  EXPECT_EQ(shell.Loaders, 0);
  EXPECT_EQ(shell.Notices.at(0).Text, "Sold out");
  EXPECT_TRUE(owner.children().isEmpty());
}

TEST_F(ApiTest, HostileJsonIsAFailure) {
  const QByteArray whole = R"({"id": 1, "question": {"text": "č", "answers": [{"id": 2, "correct": true}]}})";
  // Each repeat opens three containers, so 300 gives 901 levels with the innermost object, and
  // 20,000 gives 60,001. The text is well formed, but the innermost id has the wrong type.
  const auto nested = [](int depth) {
    const QByteArray opening = QByteArray(R"({"question": {"answers": [)").repeated(depth);
    return opening + R"({"id": "mistyped"})" + QByteArray("]}}").repeated(depth);
  };
  QByteArrayList bodies{nested(300), nested(20'000), QByteArray(100'000, '['), "<html>", "\xFF\xFE"};
  // Every proper prefix of a valid body, from the empty one on, including a cut between the two
  // bytes of "č".
  for (int size = 0; size < whole.size(); ++size) bodies << whole.first(size);

  for (const QByteArray& body : bodies) {
    for (const int status : {200, 404}) {
      std::optional<Error> error;
      Send(
          api.ChallengeInfo(1), &owner, [] {}, [&](const Failure& failure) { error = failure.Error; });
      http.Reply("GET /challenges/1", body, status);
      ASSERT_TRUE(error) << body.left(80).constData();
      // An unreadable body under status 200 gives code 0 with a message; under 404 the code stays
      // and the message is empty.
      EXPECT_EQ(error->StatusCode, status == 200 ? 0 : 404);
      EXPECT_EQ(error->Message.isEmpty(), status == 404);
    }
  }
}

// Status 0 stands for no connection. The overlay appears when GetMe fails that way, and stays
// through a successful CheckUpdate and a 500 from GetMe, until GetMe succeeds.
TEST_F(ApiTest, OnlyCallsWithTokenRefreshDriveTheConnectionOverlay) {
  const auto showsAfter = [this](const auto& call, const char* route, int status) {
    http.Always(route, "{}", status);
    Start(call);
    clock.Advance();
    return shell.ShowsConnectionError;
  };
  EXPECT_FALSE(showsAfter(api.CheckUpdate("1"), "GET /apps/updates", 0));
  EXPECT_TRUE(showsAfter(api.GetMe(), "GET /users/me", 0));
  EXPECT_TRUE(showsAfter(api.CheckUpdate("1"), "GET /apps/updates", 200));
  EXPECT_TRUE(showsAfter(api.GetMe(), "GET /users/me", 500));
  EXPECT_FALSE(showsAfter(api.GetMe(), "GET /users/me", 200));
}

TEST_F(ApiTest, TheErrorPopupFollowsTheStatus) {
  struct Case {
    int Status;
    const char* Message;
    const char* Description;
    // Title, text and the scene that the button loads.
    const char* Shown;
  };
  // An empty last column means no popup. The two texts of an error are not equal: a 400 falls back
  // to the description, a 502 does not.
  const Case cases[] = {{-1, "m", "", ""},
                        {0, "m", "", ""},
                        {401, "Unauthenticated.", "", ""},
                        {401, "m", "", "Error|m|"},
                        {401, "", "d", "Error||"},
                        {400, "m", "d", "Error|m|Home"},
                        {400, "", "d", "Error|d|Home"},
                        {404, "", "", "Error|Something went wrong.|Home"},
                        {500, "m", "d", "Error|Something went wrong.|Home"},
                        {502, "m", "", "Error|m|Home"},
                        {502, "", "d", "Error|Something went wrong.|Home"},
                        {503, "m", "", "|m|App"},
                        {504, "m", "", "Error|Something went wrong.|Home"}};
  for (const auto& [status, message, description, expected] : cases) {
    shell = {};
    Api::ErrorPopup({{.StatusCode = status, .Message = message, .error_description = description}}, "Home");
    QString shown;
    for (const IShell::Notice& notice : shell.Notices) {
      // Pressing the button first puts the scene it loads into the text compared below.
      notice.OnButton();
      shown += notice.Title + '|' + notice.Text + '|' + shell.Scenes.join(',');
      EXPECT_EQ(notice.Kind, status == 503 ? IShell::NoticeKind::Info : IShell::NoticeKind::Error);
    }
    EXPECT_EQ(shown, expected) << status;
  }
}

// The callback already sees the stored user, and the update signal comes after it. A failed load
// keeps the earlier user and shows no notice, with or without a failure handler.
TEST_F(ApiTest, LoadMeStoresThenCallsBackThenNotifiesAndFailsSilently) {
  UserDataManager users;
  QObject::connect(&users, &UserDataManager::OnUpdate, [this] { outcomes << "update"; });
  users.LoadMe([&](const auto&) { outcomes << users.Me()->Username; });
  users.LoadMe();
  users.LoadMe({}, [this](const Failure&) { outcomes << "failed"; });
  http.Reply("GET /users/me", R"({"username": "ana"})");
  http.Reply("GET /users/me", "", 500);
  http.Reply("GET /users/me", "", 500);
  EXPECT_THAT(outcomes, ElementsAre("ana", "update", "failed"));
  EXPECT_EQ(users.Me()->Username, "ana");
  EXPECT_TRUE(shell.Notices.empty());

  TempPreferences preferences;
  users.SetAvatarSet(true);
  EXPECT_TRUE(users.isAvatarSet());
  // A stored 2 reads as not set, so the flag is more than a test for nonzero.
  preferences.Set("did_set_avatar", 2);
  EXPECT_FALSE(users.isAvatarSet());
}

}  // namespace
