#pragma once

#include "platform/Config.h"
#include "platform/desktop/UnavailableAdNetworks.h"
#include "shell/ui/Popup.h"
#include "support/FakeAnalytics.h"
#include "support/FakeAudioOutput.h"
#include "support/FakeClock.h"
#include "support/FakeCredentialStore.h"
#include "support/FakeDevice.h"
#include "support/FakeHttpClient.h"
#include "support/FakePhoneServices.h"
#include "support/FakePurchaseService.h"
#include "support/FakePushClient.h"
#include "support/FakeShareSheet.h"
#include "support/FakeSocketClient.h"
#include "support/FakeVideoPlayer.h"
#include "support/LogCapture.h"
#include "support/TempPreferences.h"
#include "support/Testing.h"

class Application;

// The whole app without a window, on fakes and on a clock that stands still. A missing text key fails the test.
class AppTest : public testing::Test {
 public:
  LogCapture Log;
  Config Settings{.ENV = Config::Environment::DEV, .ApiUrl = "http://api.test", .PortalUrl = "https://portal.test"};
  FakeClock Time;
  FakeDevice Phone;
  TempPreferences Choices;
  FakeCredentialStore Credentials;
  FakeHttpClient Http;
  FakeSocketClient Socket;
  FakePurchaseService Store;
  FakePushClient Push;
  FakeAudioOutput Audio;
  FakeLocationService Location;
  FakeGallery Photos;
  FakeSmsInbox Sms;
  FakePhoneVerification Verification;
  FakeVideoPlayer Player;
  FakeShareSheet Sharing;
  FakeAnalyticsService Analytics;
  FakeAppEventsService AppEvents;
  UnavailableAdMobNetwork AdMob;
  UnavailableAdColonyNetwork AdColony;

 protected:
  // The server answers start-up by itself: every feature on, no update, no giveaway and a signed-in user with id 1.
  AppTest();
  ~AppTest() override;

  // Each takes a JSON object and changes those members of what the server answers from now on.
  void PatchConfig(const QByteArray& members);
  void PatchMe(const QByteArray& members);

  // Starts the app, again if it runs already, and lets it get as far as it can.
  void Launch();
  // The same, and makes sure of the hub and its channel.
  void LaunchToHub();

  // Each lets the app run until it is idle afterwards.
  void Reply(const QString& route, const QByteArray& body = {}, int status = 200);
  void Receive(const QString& event, const QByteArray& payload = "{}");

  // The key of the shared popup, or empty while it is closed.
  static QString OpenPopup();
  // The server's time after this long, as JSON text without the quotes.
  static QByteArray DateIn(Duration span);

 private:
  QJsonObject _config;
  QJsonObject _me;
  std::unique_ptr<Application> _application;
};
