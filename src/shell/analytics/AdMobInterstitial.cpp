/*
 * Connects a network that returns one ad object for each request to the slots of the base class.
 */
#include "shell/analytics/AdMobInterstitial.h"

void AdMobInterstitial::Init() {
  _initializing = _network.Initialize([this] {
    OnInitialized();
    if (!_config.TestDeviceIds.isEmpty()) _network.SetTestDeviceIds(_config.TestDeviceIds);
  });
  for (const Config::AdToken& entry : _config.AdTokens) AddToken(entry.AdType, entry.AdMobAndroidToken);
}

void AdMobInterstitial::Request(Config::AdType type, const QString& token) {
  // The object goes into the slot before it has loaded, and may be null. Ready tests for both, so
  // an entry alone does not mean an ad can be shown.
  _ads[type] = _network.LoadInterstitial(token, {.Loaded = [this] { OnAdLoaded(); },
                                                 .Failed = [this](const QString& error) { OnAdFailed(error); },
                                                 .Closed = [this] { OnAdClosed(); }});
}
