/*
 * Runs the interstitial wrappers of both ad networks against fakes that keep the callbacks they
 * are given. A test plays the network by raising those callbacks by hand, and moves a fake clock
 * over the delay after an ad closes. What the wrappers call back is noted in one list, so its
 * order can be checked as well.
 */
#include "shell/analytics/AdColonyInterstitial.h"
#include "shell/analytics/AdMenager.h"
#include "shell/analytics/AdMobInterstitial.h"
#include "support/FakeClock.h"
#include "support/LogCapture.h"
#include "support/Testing.h"

namespace {

using enum Config::AdType;
using testing::ElementsAre;

struct AdState {
  bool Ready = false;
  int Shown = 0;
};

// The state lies outside the ad, since the wrapper owns the ad and the test still has to set Ready
// and read Shown.
struct FakeAd final : InterstitialAd {
  explicit FakeAd(AdState& state) : State(state) {}
  bool IsReady() const override { return State.Ready; }
  void Show() override { ++State.Shown; }

  AdState& State;
};

struct FakeAdMob final : AdMobNetwork {
  Subscription Initialize(Action onComplete) override {
    Complete = std::move(onComplete);
    // Ending the subscription empties the callback through this pointer, so the fake has to
    // outlive the wrapper that holds the subscription.
    return Subscription([this] { Complete = nullptr; });
  }
  void SetTestDeviceIds(const QStringList& ids) override { TestDevices = ids; }
  std::unique_ptr<InterstitialAd> LoadInterstitial(const QString& unitId, AdEvents events) override {
    Requests.append(unitId);
    Raise = std::move(events);
    return std::make_unique<FakeAd>(Ad);
  }

  Action Complete;
  AdEvents Raise;
  AdState Ad;
  QStringList TestDevices;
  QStringList Requests;
};

// Here one set of events, given once at Configure, serves all zones, unlike AdMob's set for each
// load. That is why Received and Expiring name their zone.
struct FakeAdColony final : AdColonyNetwork {
  Subscription Configure(const Options& options, Events events) override {
    Given = options;
    Raise = std::move(events);
    return Subscription([this] { Raise = {}; });
  }
  void RequestInterstitial(const QString& zoneId) override { Requests.append(zoneId); }

  Options Given;
  Events Raise;
  QStringList Requests;
};

struct InterstitialTest : testing::Test {
  Action Note(const QString& call) {
    return [this, call] { calls.append(call); };
  }

  LogCapture log;
  FakeClock clock;
  Config config{.AdTokens = {{.AdType = AdQuiz, .AdMobAndroidToken = "unit-q", .AdColonyAndroidToken = "zone-q"},
                             {.AdType = Challenge, .AdMobAndroidToken = "unit-c", .AdColonyAndroidToken = "zone-c"}},
                .TestDeviceIds = {"phone"}};
  FakeAdMob adMob;
  FakeAdColony adColony;
  QStringList calls;
  bool idleDisabled = false;
  std::function<void(bool)> setIdle = [this](bool disabled) { idleDisabled = disabled; };
};

TEST_F(InterstitialTest, AnAdMobAdFromLoadToFinish) {
  config.ENV = Config::Environment::DEV;
  AdMobInterstitial ads(config, adMob, setIdle);
  ads.Init();
  // Before the network has completed its start, a load fails at once and sends no request.
  ads.Load(Challenge, Note("loaded"), Note("too early"));
  adMob.Complete();
  EXPECT_THAT(adMob.TestDevices, ElementsAre("phone"));

  ads.Load(Challenge, {}, [&] { ads.Load(Challenge, Note("loaded"), {}); });
  // The failure handler loads again, which assigns adMob.Raise while Failed is still running.
  // Moving the events out first keeps the running callback alive.
  std::exchange(adMob.Raise, {}).Failed("no fill");
  EXPECT_TRUE(log.Has("AdMob - AdFailedToLoad no fill"));
  EXPECT_THAT(adMob.Requests, ElementsAre("unit-c", "unit-c"));
  // The second load is still pending, so showing throws, and must not leave the idle setting
  // switched.
  EXPECT_THROW(ads.Show(Challenge, {}), std::logic_error);
  EXPECT_FALSE(idleDisabled);

  adMob.Ad.Ready = true;
  adMob.Raise.Loaded();
  ads.Show(Challenge, Note("finished"));
  EXPECT_EQ(adMob.Ad.Shown, 1);
  adMob.Raise.Closed();
  // The end comes 500 ms after closing: at 499 ms idle is still disabled, and one more millisecond
  // releases it.
  clock.Advance(499ms);
  EXPECT_TRUE(idleDisabled);
  clock.Advance(1ms);
  EXPECT_FALSE(idleDisabled);
  EXPECT_THAT(calls, ElementsAre("too early", "loaded", "finished"));
}

TEST_F(InterstitialTest, AnAdColonyAdGoesToTheSlotOfItsZoneAndEndsWithTheWrapper) {
  AdState ad{.Ready = true};
  {
    AdColonyInterstitial ads(config, adColony, setIdle);
    ads.Init();
    adColony.Raise.Configured();
    ads.Load(Challenge, Note("loaded"), Note("failed"));
    adColony.Raise.Received("zone-unknown", std::make_unique<FakeAd>(ad));
    adColony.Raise.Received("zone-c", std::make_unique<FakeAd>(ad));
    EXPECT_FALSE(ads.Ready(AdQuiz));
    // An expiring ad makes the wrapper request its zone again, hence the second "zone-c". The
    // failure of that request reaches the handler given to Load.
    adColony.Raise.Expiring("zone-c");
    EXPECT_THAT(adColony.Requests, ElementsAre("zone-c", "zone-c"));
    adColony.Raise.RequestFailed();
    ads.Show(Challenge, Note("finished"));
    adColony.Raise.Closed();
  }
  // The wrapper went before its delay was over, so "finished" is not called even a second later,
  // and idle is enabled again.
  clock.Advance(1s);
  EXPECT_THAT(calls, ElementsAre("loaded", "failed"));
  EXPECT_FALSE(idleDisabled);
  EXPECT_FALSE(adColony.Raise.Closed);
  EXPECT_THAT(log.Lines(), testing::IsEmpty()) << "PRODUCTION logs nothing";
}

TEST_F(InterstitialTest, TheRegistryStartsBothNetworksAndHandsOutNone) {
  const AdMenager registry(config, adMob, adColony, setIdle);
  EXPECT_TRUE(adMob.Complete);
  EXPECT_THAT(adColony.Given.ZoneIds, ElementsAre("zone-q", "zone-c"));
  // Construction alone starts both networks, but neither has reported back yet at this point.
  EXPECT_EQ(registry.GetService(), nullptr);
}

}  // namespace
