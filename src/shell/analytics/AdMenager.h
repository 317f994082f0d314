#pragma once

#include <optional>

#include "platform/AdNetworks.h"
#include "platform/Service.h"
#include "shell/analytics/IAdService.h"

// Starts both ad networks and hands out the one in use.
class AdMenager : public Service<AdMenager> {
 public:
  // The configuration and the networks outlive it. The idle flag is also cleared when it ends.
  AdMenager(const Config& config, AdMobNetwork& adMob, AdColonyNetwork& adColony,
            const std::function<void(bool)>& setIdleTimerDisabled);

  // Null while no network is in use, as is the case today: the caller skips its ad and goes on.
  IAdService* GetService() const;
  // Asks for the slot's ad, unless one is ready or no network is in use.
  void Preload(Config::AdType slot) const;
  // Shows the slot's ad and asks for the next. False, and nothing is called, unless one is ready.
  bool ShowIfReady(Config::AdType slot, const Action& finished) const;

 private:
  std::vector<std::unique_ptr<IAdService>> _services;
  std::optional<size_t> _active;
};
