/*
 * Connects a network that reports by zone id to the slots of the base class. Init registers a
 * token for each slot and one set of events; a received ad is matched back to its slot by its
 * zone.
 */
#include "shell/analytics/AdColonyInterstitial.h"

#include <algorithm>

void AdColonyInterstitial::Init() {
  AdColonyNetwork::Options options{.AppId = _config.AdColonyAndroidUUID, .GdprRequired = true, .GdprConsent = "1"};
  for (const Config::AdToken& entry : _config.AdTokens) {
    options.ZoneIds.append(entry.AdColonyAndroidToken);
    AddToken(entry.AdType, entry.AdColonyAndroidToken);
  }

  AdColonyNetwork::Events events;
  events.Configured = [this] { OnInitialized(); };
  events.Received = std::bind_front(&AdColonyInterstitial::OnAdReceived, this);
  events.Expiring = [this](const QString& zoneId) {
    Log("OnExpiring");
    // The slot keeps the old ad until its replacement arrives through OnAdReceived.
    _network.RequestInterstitial(zoneId);
  };
  events.RequestFailed = [this] { OnAdFailed(); };
  events.Closed = [this] { OnAdClosed(); };
  _events = _network.Configure(options, std::move(events));
}

void AdColonyInterstitial::Request(Config::AdType, const QString& token) { _network.RequestInterstitial(token); }

void AdColonyInterstitial::OnAdReceived(const QString& zoneId, std::unique_ptr<InterstitialAd> ad) {
  const auto slot = std::ranges::find_if(tokens, [&](const auto& entry) { return entry.second == zoneId; });
  // An ad for a zone that no slot has is dropped, and the callbacks do not run.
  if (slot == tokens.end()) return;
  // Stored before OnAdLoaded, so that a callback which asks Ready finds the new ad.
  _ads[slot->first] = std::move(ad);
  OnAdLoaded();
}
