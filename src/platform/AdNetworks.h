#pragma once

#include <QStringList>
#include <memory>

#include "platform/Subscription.h"

// The two networks that serve full-screen ads. Their events come on the main thread, never inside the call that asked.

// Destroying an ad frees it and ends its events, also from within one of them.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;

  // Loaded, and neither expired nor shown.
  virtual bool IsReady() const = 0;
  virtual void Show() = 0;
};

class AdMobNetwork {
 public:
  struct AdEvents {
    Action Loaded;
    std::function<void(const QString& error)> Failed;
    Action Closed;
  };

  virtual ~AdMobNetwork() = default;

  virtual Subscription Initialize(Action onComplete) = 0;
  virtual void SetTestDeviceIds(const QStringList& ids) = 0;
  // Only after the initialisation has completed.
  virtual std::unique_ptr<InterstitialAd> LoadInterstitial(const QString& unitId, AdEvents events) = 0;
};

class AdColonyNetwork {
 public:
  struct Options {
    QString AppId;
    QStringList ZoneIds;
    bool GdprRequired = false;
    QString GdprConsent;
  };

  struct Events {
    Action Configured;
    std::function<void(const QString& zoneId, std::unique_ptr<InterstitialAd> ad)> Received;
    std::function<void(const QString& zoneId)> Expiring;
    Action RequestFailed;
    Action Closed;
  };

  virtual ~AdColonyNetwork() = default;

  virtual Subscription Configure(const Options& options, Events events) = 0;
  // Only after the configuration has completed.
  virtual void RequestInterstitial(const QString& zoneId) = 0;
};
