/*
 * Runs the whole app against fakes that the fixture itself holds and hands over through
 * Platform::Of. The constructor registers standing answers for start-up, so a test can patch them
 * before it calls Launch. The configuration and the user are kept as records, so patches add up
 * over a test. Replies and socket events are followed by a step of the fake clock, which lets the
 * app react before the test looks.
 */
#include "support/app/AppTest.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include "main/Application.h"

namespace {

// Replaces whole top-level members: a patch of {"a": {"x": 1}} drops whatever else the old "a"
// held. Text that is not a JSON object fails the test but leaves the record as it was.
QByteArray Merge(QJsonObject& record, const QByteArray& members) {
  const auto patch = QJsonDocument::fromJson(members);
  EXPECT_TRUE(patch.isObject()) << "Not a JSON object: " << QString(members);
  for (const QString& name : patch.object().keys()) record[name] = patch[name];
  return QJsonDocument(record).toJson();
}

}  // namespace

AppTest::AppTest() {
  QCoreApplication::setApplicationVersion("1.0.0");
  Credentials.Set("Token", R"({"access_token": "access", "refresh_token": "refresh"})");
  // The app assumes that the server read its clock 100 ms ago, so this leaves the two clocks equal.
  _config["currentDateTime"] = ToUtc(Time.Now() - 100ms).toString(Qt::ISODateWithMs);
  PatchConfig(R"({"challengeAccessible": true, "adQuizWheelOfFortuneEnabled": true, "teamEnabled": true,
                  "seasonEnabled": true, "auctionEnabled": true, "familyEnabled": true, "familyMemberMaxCount": 5,
                  "supportEnabled": true, "chequeEnabled": true})");
  PatchMe(R"({"id": 1, "username": "mila", "state": "NORMAL", "termsAccepted": true,
              "tokens": 1000, "diamonds": 100, "jokers": 3, "swappers": 2})");
  Http.Always("GET /apps/updates", "", 404);
  Http.Always("GET /giveaway/active", "", 404);
  Http.Always("GET /global-budget/info", "", 404);
}

AppTest::~AppTest() { EXPECT_EQ(Log.Lines().filter("Key Not Found").join('\n'), ""); }

void AppTest::PatchConfig(const QByteArray& members) { Http.Always("GET /apps/config", Merge(_config, members)); }

void AppTest::PatchMe(const QByteArray& members) { Http.Always("GET /users/me", Merge(_me, members)); }

void AppTest::Launch() {
  Time.Advance();
  // Ends the old app first; the assignment alone would build the new one while the old one still
  // used the same fakes.
  _application.reset();
  _application = std::make_unique<Application>(Settings, Platform::Of(*this));
  Time.Advance();
}

void AppTest::LaunchToHub() {
  Launch();
  // Throws instead of expecting, so that no later step runs on the wrong scene.
  if (SceneLoader::Instance().ActiveSceneName() != "Home") throw std::runtime_error("The app did not reach the hub");
  Socket.Accept();
  Time.Advance();
}

void AppTest::Reply(const QString& route, const QByteArray& body, int status) {
  Time.Advance();
  Http.Reply(route, body, status);
  Time.Advance();
}

void AppTest::Receive(const QString& event, const QByteArray& payload) {
  Socket.Receive(event, payload);
  Time.Advance();
}

QString AppTest::OpenPopup() { return Popup::Instance().IsOpen ? Popup::Instance().Key.value() : ""; }

QByteArray AppTest::DateIn(Duration span) {
  return ToUtc(NetworkTime::UtcNow() + span).toString(Qt::ISODateWithMs).toUtf8();
}
