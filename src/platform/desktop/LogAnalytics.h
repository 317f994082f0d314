#pragma once

#include "platform/Analytics.h"

// On the desktop no event leaves the machine: they go to the log categories "tovrik.analytics" and "tovrik.appevents".

class LogAnalyticsService final : public AnalyticsService {
 public:
  void LogEvent(const QString& name, const QVariantMap& parameters) override;
};

class LogAppEventsService final : public AppEventsService {
 public:
  bool IsInitialized() const override { return true; }
  void Initialize(Action onComplete) override { onComplete(); }
  void ActivateApp() override;
  void LogAppEvent(const QString& name, double valueToSum, const QVariantMap& parameters) override;
};
