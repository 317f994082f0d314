/*
 * Sends raw requests to a local DevServer and checks what it accepts, refuses and remembers. Each
 * test gets its own server with a user already signed in. Send() adds the usual headers, while
 * direct calls to Exchange() show what happens without them. Effects are read back through the
 * server's own accessors or a second request, and faults set on the server act on the requests
 * that follow.
 */
#include <QJsonDocument>

#include "support/DevServer.h"
#include "support/Testing.h"

namespace {

using Headers = decltype(HttpRequest::Headers);

QJsonObject Json(const QByteArray& text) { return QJsonDocument::fromJson(text).object(); }
// A body without an access_token gives a bare "Bearer ", so a failed sign-in shows up only at the
// request that uses it.
QByteArray Bearer(const QJsonObject& token) { return "Bearer " + token["access_token"].toString().toUtf8(); }

struct LocalServer : testing::Test {
  // The route is cut at spaces and just the first two parts are used, so a space inside the target
  // must be encoded or the rest is lost without an error.
  HttpResponse Send(const QByteArray& route, const QByteArray& credential, const QByteArray& form = {},
                    const QByteArray& type = "application/x-www-form-urlencoded") const {
    const Headers headers{
        {"Authorization", credential}, {"App-Version", "1.0"}, {"Accept-Language", "sr"}, {"Content-Type", type}};
    return Server.Exchange({route.split(' ')[0], QUrl(route.split(' ')[1]), headers, form});
  }

  // The members build on the ones above them: App on Server, Basic on App, Mila on Token. They are
  // initialised in the order of declaration, so moving one up would read members that do not exist
  // yet.
  DevServer Server;
  Config App = Server.AppConfig();
  QByteArray Basic = "Basic " + (App.client_id + ':' + App.client_secret).toUtf8().toBase64();
  QJsonObject Token = Json(Server.TokenFor("medena_mila").toUtf8());
  QByteArray Mila = Bearer(Token);
};

// The first two rows show each credential working on its own route; the others go wrong in one way
// each, such as a refresh token used for access or a PUT value in the body instead of the query.
// In the last two, a bare + in a form stands for a space, so only %2B delivers the number whole.
TEST_F(LocalServer, RefusesWhatTheServiceWould) {
  const struct {
    QByteArray Route, Credential, Form;
    int Status;
  } cases[] = {
      {"GET /users/me", Mila, "", 200},
      {"GET /apps/config", Basic, "", 200},
      {"GET /users/you", Mila, "", 404},
      {"GET /users/me", Basic, "", 401},
      {"GET /users/me", Mila + "0", "", 401},
      {"GET /users/me", "Bearer " + Token["refresh_token"].toString().toUtf8(), "", 401},
      {"GET /apps/config", Mila, "", 401},
      {"GET /users/me?page=1", Mila, "", 400},
      {"PUT /users/me?gender=MALE", Mila, "", 400},
      {"PUT /users/me?gender=MALE&birthYear=soon", Mila, "", 400},
      {"PUT /users/me", Mila, "username=in_the_body", 400},
      {"POST /oauth/otp-sms", Basic, "msisdn=+381601111111&platform=android", 400},
      {"POST /oauth/otp-sms", Basic, "msisdn=%2B381601111111&platform=android", 200},
  };
  for (const auto& c : cases) EXPECT_EQ(Send(c.Route, c.Credential, c.Form).Status, c.Status) << c.Route.data();
  // The token is good; what is missing are the other headers that Send() adds, and that gives a
  // 400, not a 401.
  EXPECT_EQ(Server.Exchange({"GET", QUrl("/users/me"), {{"Authorization", Mila}}, {}}).Status, 400);
  EXPECT_EQ(Server.Exchange({"POST", QUrl("/dev/rooms"), {{"Origin", "http://example.org"}}, {}}).Status, 403);
}

TEST_F(LocalServer, RegistersANewNumberWithItsGifts) {
  Send("POST /oauth/otp-sms", Basic, "msisdn=%2B381651234567&platform=android");
  const QByteArray grant = "msisdn=%2B381651234567&referralUsername=nova_nina&grant_type=otp_sms&scope=read+write&otp=";
  // A wrong code does not use up the right one, which is accepted on the next line.
  EXPECT_EQ(Send("POST /oauth/token", Basic, grant + "0").Status, 400);
  const QByteArray me = Bearer(Json(Send("POST /oauth/token", Basic, grant + Server.LastSmsCode().toUtf8()).Body));
  EXPECT_EQ(Json(Send("PUT /users/me?username=pera", me).Body)["state"], "UNREGISTERED");

  // The photo holds a blank line and two dashes, marks that also divide a multipart body, so it
  // comes back unchanged only if the server cuts at the full boundary.
  const QByteArray photo("\xFF\xD8\xFF\r\n\r\n--\x80");
  const QByteArray form =
      "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"image.jpg\"\r\n"
      "Content-Type: image/jpeg\r\n\r\n" +
      photo + "\r\n--b--\r\n";
  const auto uploaded = Json(Send("POST /users/me/avatar", me, form, "multipart/form-data; boundary=b").Body);
  EXPECT_EQ(Server.Exchange({"GET", QUrl(uploaded["avatarUrl"].toString()), {}, {}}).Body, photo);

  // The profile is completed twice but must be rewarded once: a repeated gift would raise the
  // tokens or the referral count below.
  for (int time = 0; time < 2; ++time) Send("PUT /users/me?gender=MALE&birthYear=1990", me);
  EXPECT_EQ(Server.User("pera")["state"], "NORMAL");
  EXPECT_EQ(Server.User("pera")["tokens"].toInt(), 2600);
  EXPECT_EQ(Server.User("nova_nina")["referralCount"].toInt(), 1);
}

TEST_F(LocalServer, GivesANewcomerWhatItTakesToPlayEveryRoadOnce) {
  Send("POST /oauth/otp-sms", Basic, "msisdn=%2B381659876543&platform=android");
  const QByteArray grant = "msisdn=%2B381659876543&grant_type=otp_sms&scope=read+write&otp=";
  const QByteArray me = Bearer(Json(Send("POST /oauth/token", Basic, grant + Server.LastSmsCode().toUtf8()).Body));
  Send("PUT /users/me?username=novajlija", me);
  Send("PUT /users/me?gender=FEMALE&birthYear=2001", me);

  const QString quiz = QString::number(Server.Call("novajlija", "GET /trivia-quizzes/available")["id"].toInteger());
  const QString challenge =
      QString::number(Server.Call("novajlija", "GET /super-challenges/available")["id"].toInteger());
  const struct {
    QByteArray Route, Form;
  } stakes[] = {{"POST /trivia-quizzes/" + quiz.toUtf8() + "/applications", ""},
                {"POST /super-challenges/" + challenge.toUtf8() + "/applications", ""},
                {"POST /challenges", "typeId=4"}};  // the dearest type
  // One account pays for all three in turn, so its starting balance has to cover their sum, not
  // just the dearest.
  for (const auto& stake : stakes) EXPECT_EQ(Send(stake.Route, me, stake.Form).Status, 200) << stake.Route.data();
  // The seeded accounts keep what they had.
  EXPECT_EQ(Server.User("nova_nina")["tokens"].toInt(), 120);
}

TEST_F(LocalServer, TakesAnEmptyInterestListAsNone) {
  const auto interests = [this] { return Server.Call("medena_mila", "GET /users/me/interests").toArray().size(); };
  EXPECT_EQ(interests(), 3);
  EXPECT_EQ(Send("PUT /users/me?interestIds=", Mila).Status, 200);
  EXPECT_EQ(interests(), 0);
  EXPECT_EQ(Send("PUT /users/me?interestIds=2%2C4", Mila).Status, 200);
  EXPECT_EQ(interests(), 2);
  // Without the pair the server cannot tell which change is meant.
  EXPECT_EQ(Send("PUT /users/me", Mila).Status, 400);
}

TEST_F(LocalServer, TokensSurviveARestartUntilExpiredOrRevoked) {
  const QString refreshToken = Token["refresh_token"].toString();
  const QByteArray refresh = "grant_type=refresh_token&refresh_token=" + refreshToken.toUtf8();
  Server.Restart();
  EXPECT_EQ(Send("GET /users/me", Mila).Status, 200);

  // Expiry ends the access token but leaves the refresh token good for a new one; revoking,
  // further down, ends that too.
  Server.ExpireTokens();
  EXPECT_EQ(Json(Send("GET /users/me", Mila).Body)["message"], "Unauthenticated.");
  EXPECT_EQ(Send("GET /users/me", Bearer(Json(Send("POST /oauth/token", Basic, refresh).Body))).Status, 200);

  Server.RevokeTokens();
  const QJsonObject rejection{{"error", "invalid_grant"},
                              {"error_description", "Invalid refresh token: " + refreshToken}};
  EXPECT_EQ(Json(Send("POST /oauth/token", Basic, refresh).Body), rejection);
}

TEST_F(LocalServer, FaultsStrikeBeforeOrAfterTheEffect) {
  // The first call gets the 503 and changes nothing, the second is carried out but its answer is
  // lost, which shows as status 0, and the third goes through. The user is looked up by number
  // because the name changes on the way.
  Server.Fail("PUT /users/me", 503, 1);
  Server.Drop("PUT /users/*", 1, DevServer::When::AfterEffect);
  Server.Delay("PUT /users/me", 10ms);
  EXPECT_EQ(Send("PUT /users/me?username=first", Mila).Status, 503);
  EXPECT_EQ(Server.User("+381601111111")["username"], "medena_mila");
  EXPECT_EQ(Send("PUT /users/me?username=second", Mila).Status, 0);
  EXPECT_EQ(Server.User("+381601111111")["username"], "second");
  EXPECT_EQ(Send("PUT /users/me?username=third", Mila).Status, 200);
  EXPECT_EQ(Server.Count("PUT /users/me"), 3);
  EXPECT_EQ(Server.Value("PUT /users/me", "username"), "third");
}

TEST_F(LocalServer, ChaosSpoilsCallsRepeatablyUntilItsRateIsZero) {
  // The settings, unlike the user, hold no countdown that changes between two calls.
  const QByteArray well = Send("GET /users/me/settings", Mila).Body;
  const auto spoil = [&] {
    Server.Control("chaos", {{"seed", 7}, {"rate", 1}, {"longestDelayMs", 60}});
    QStringList outcomes;
    for (int call = 0; call < 30; ++call) {
      const HttpResponse response = Send("GET /users/me/settings", Mila);
      // A plain "200" is a call whose body came through whole in spite of a rate of 1.
      outcomes += QString::number(response.Status) + (response.Body == well ? "" : " spoilt");
    }
    return outcomes;
  };
  const QStringList outcomes = spoil();
  for (const char* outcome : {"0 spoilt", "401 spoilt", "500 spoilt", "200", "200 spoilt"}) {
    EXPECT_TRUE(outcomes.contains(outcome)) << outcome << " in " << outcomes.join(", ");
  }
  // The same seed, the same trouble.
  const auto statuses = [](QStringList list) { return list.replaceInStrings(" spoilt", ""); };
  // The marks are stripped, so just the sequence of statuses has to repeat. It can, because
  // spoil() sets the seed anew each time.
  EXPECT_EQ(statuses(spoil()), statuses(outcomes));

  Server.Control("chaos", {{"rate", 0}});
  for (int call = 0; call < 10; ++call) EXPECT_EQ(Send("GET /users/me/settings", Mila).Body, well);
}

}  // namespace
