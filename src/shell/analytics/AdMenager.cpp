/*
 * Creates and starts a service for each network, and passes requests for ads to the one that
 * _active points at. While _active is empty, Preload does nothing and ShowIfReady returns false.
 */
#include "shell/analytics/AdMenager.h"

#include "shell/analytics/AdColonyInterstitial.h"
#include "shell/analytics/AdMobInterstitial.h"

AdMenager::AdMenager(const Config& config, AdMobNetwork& adMob, AdColonyNetwork& adColony,
                     const std::function<void(bool)>& setIdleTimerDisabled) {
  _services.push_back(std::make_unique<AdMobInterstitial>(config, adMob, setIdleTimerDisabled));
  _services.push_back(std::make_unique<AdColonyInterstitial>(config, adColony, setIdleTimerDisabled));
  for (const auto& service : _services) service->Init();
}

IAdService* AdMenager::GetService() const { return _active ? _services[*_active].get() : nullptr; }

void AdMenager::Preload(Config::AdType slot) const {
  IAdService* service = GetService();
  // Load replaces the callbacks of the load before it, so even a preload that nobody waits for
  // passes a pair.
  const Action nothing = [] {};
  if (service != nullptr && !service->Ready(slot)) service->Load(slot, nothing, nothing);
}

bool AdMenager::ShowIfReady(Config::AdType slot, const Action& finished) const {
  IAdService* service = GetService();
  if (service == nullptr || !service->Ready(slot)) return false;
  // Runs after this call has returned, so finished is captured as a copy. The caller goes on
  // first, and then the next ad is asked for.
  service->Show(slot, [this, slot, finished] {
    finished();
    Preload(slot);
  });
  return true;
}
