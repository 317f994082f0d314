#pragma once

#include "platform/AdNetworks.h"

// The desktop has no ad network. The set-up of these never completes, so every load fails before it reaches them.

class UnavailableAdMobNetwork final : public AdMobNetwork {
 public:
  Subscription Initialize(Action) override { return {}; }
  void SetTestDeviceIds(const QStringList&) override {}
  std::unique_ptr<InterstitialAd> LoadInterstitial(const QString&, AdEvents) override { return nullptr; }
};

class UnavailableAdColonyNetwork final : public AdColonyNetwork {
 public:
  Subscription Configure(const Options&, Events) override { return {}; }
  void RequestInterstitial(const QString&) override {}
};
