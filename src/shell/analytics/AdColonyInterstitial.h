/*
 * Serves the shared slots from a network that delivers its ads later, through events, rather than
 * as the result of a request.
 */
#pragma once

#include "shell/analytics/Interstitial.h"

class AdColonyInterstitial final : public Interstitial {
 public:
  AdColonyInterstitial(const Config& config, AdColonyNetwork& network, SetIdleTimerDisabled setIdleTimerDisabled)
      : Interstitial("AdColony", config, std::move(setIdleTimerDisabled)), _network(network) {}

  void Init() override;

 private:
  void Request(Config::AdType type, const QString& token) override;
  void OnAdReceived(const QString& zoneId, std::unique_ptr<InterstitialAd> ad);

  AdColonyNetwork& _network;
  /* Set by Init. The handlers behind it capture this object. */
  Subscription _events;
};
