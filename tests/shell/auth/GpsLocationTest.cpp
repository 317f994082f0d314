/*
 * Checks when the user's position is uploaded and when the attempts stop, then reads a position
 * through the real Qt service. The fixture sets the fake location and a standing answer before the
 * launch, because the first run comes with the hub.
 */
#include <QTemporaryFile>

#include "platform/desktop/QtLocationService.h"
#include "shell/app/App.h"
#include "shell/device/GpsLocation.h"
#include "support/app/AppTest.h"

constexpr auto kUpload = "PUT /users/me/location";

struct LocationUpload : AppTest {
  LocationUpload() {
    Location.Enabled = true;
    Location.Here = {44.8125, 20.4612};
    Http.Always(kUpload, "");
  }
};

TEST_F(LocationUpload, StartsWithTheSignInSendsOnlyChangesAndEndsWithARestart) {
  LaunchToHub();
  EXPECT_EQ(Location.Starts, 1);
  Time.Advance(16min);
  EXPECT_EQ(Location.Starts, 2);
  // The second start found the same position, so it uploaded nothing.
  EXPECT_EQ(Http.Count(kUpload), 1);
  Location.Here.Longitude = 19.8335;
  Time.Advance(15min);
  EXPECT_EQ(Http.Value(kUpload, "longitude"), "19.8335");
  EXPECT_FALSE(Log.Has("44.8125"));
  EXPECT_TRUE(Log.Has("Location: Updated: ***, ***"));

  Credentials.Remove("Token");
  App::Restart();
  Time.Advance(1h);
  // The launch, the first 16 minutes and the next 15 gave one start each; the hour without a token
  // adds none.
  EXPECT_EQ(Location.Starts, 3);
}

TEST_F(LocationUpload, GivesUpOnASlowServiceAndAfterTheSixthFailure) {
  Location.Reported = LocationService::State::Initializing;
  LaunchToHub();
  Time.Advance(5s);
  Location.Reported = LocationService::State::Failed;
  Time.Advance(20min);
  EXPECT_EQ(Location.Starts, 1);
  // The first Run makes six starts, 1 + 6 = 7, before it gives up; the second gets a single one,
  // 8.
  for (const int starts : {7, 8}) {
    GpsLocation::Instance().Run();
    Time.Advance(1min);
    EXPECT_EQ(Location.Starts, starts);
  }
  EXPECT_EQ(Http.Count(kUpload), 0);
}

TEST(QtLocationService, ReadsARealSource) {
  QTemporaryFile track;
  ASSERT_TRUE(track.open());
  // NMEA writes degrees and minutes together: 4448.000 is 44 + 48/60 = 44.8 and 02030.000 is 20 +
  // 30/60 = 20.5. The digits after the asterisk are a checksum over the sentence and change with
  // it.
  track.write("$GPRMC,120000,A,4448.000,N,02030.000,E,0.0,0.0,070326,,*13\r\n");
  track.close();
  QtLocationService service("nmea", {{"nmea.source", track.fileName()}});
  ASSERT_TRUE(service.IsEnabledByUser());
  service.Start();
  ASSERT_TRUE(WaitUntil([&] { return service.Status() == LocationService::State::Running; }, 10s));
  EXPECT_NEAR(service.LastPosition().Latitude, 44.8, 1e-6);
  EXPECT_NEAR(service.LastPosition().Longitude, 20.5, 1e-6);
  EXPECT_FALSE(QtLocationService("absent").IsEnabledByUser());
}
