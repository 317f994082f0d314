/*
 * Serves the shared slots from a network whose requests return the ad object at once and report on
 * it later.
 */
#pragma once

#include "shell/analytics/Interstitial.h"

class AdMobInterstitial final : public Interstitial {
 public:
  AdMobInterstitial(const Config& config, AdMobNetwork& network, SetIdleTimerDisabled setIdleTimerDisabled)
      : Interstitial("AdMob", config, std::move(setIdleTimerDisabled)), _network(network) {}

  void Init() override;

 private:
  void Request(Config::AdType type, const QString& token) override;

  AdMobNetwork& _network;
  /* Set by Init. The callback behind it captures this object. */
  Subscription _initializing;
};
