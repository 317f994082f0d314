/*
 * Holds the slots, callbacks and flags that the network classes share. A subclass registers its
 * tokens and events in Init, starts a load in Request, and calls the protected On methods when its
 * network reports something.
 */
#pragma once

#include "platform/AdNetworks.h"
#include "shell/analytics/IAdService.h"

// What is the same for every ad network: the slots, the callbacks and the idle flag.
class Interstitial : public IAdService {
 public:
  using SetIdleTimerDisabled = std::function<void(bool)>;

  ~Interstitial() override;

  void AddToken(Config::AdType type, const QString& token) override;
  void Load(Config::AdType type, Action loaded, Action failed) override;
  bool Ready(Config::AdType type) const override;
  void Show(Config::AdType type, Action finished) override;
  void Destroy(Config::AdType type) override;

  bool IsInit() const { return _isInit; }

 protected:
  Interstitial(QString networkName, const Config& config, SetIdleTimerDisabled setIdleTimerDisabled);

  // Load calls this once the network is initialised and the slot has a token. The slot is empty at
  // that point.
  virtual void Request(Config::AdType type, const QString& token) = 0;

  void OnInitialized();
  void OnAdLoaded();
  void OnAdFailed(const QString& error = {});
  void OnAdClosed();
  void Log(const QString& message) const;

  // A reference, so the configuration has to outlive this object.
  const Config& _config;
  std::map<Config::AdType, std::unique_ptr<InterstitialAd>> _ads;

 private:
  QString _networkName;
  SetIdleTimerDisabled _setIdleTimerDisabled;
  // Set by OnInitialized and not cleared again. Until then Load fails and Ready is false.
  bool _isInit = false;
  Subscription _finishing;
};
