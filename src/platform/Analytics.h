#pragma once

#include <QVariantMap>

#include "platform/Subscription.h"

// The two outside services that record events. Neither reports a failure.

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  // Each value is a double, a 64-bit integer or a text.
  virtual void LogEvent(const QString& name, const QVariantMap& parameters) = 0;
};

class AppEventsService {
 public:
  virtual ~AppEventsService() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(Action onComplete) = 0;
  virtual void ActivateApp() = 0;
  // Each value is a text.
  virtual void LogAppEvent(const QString& name, double valueToSum, const QVariantMap& parameters) = 0;
};

// "name", or "name parameter=value".
inline QString DescribeEvent(QString name, const QVariantMap& parameters) {
  for (const auto& [parameter, value] : parameters.asKeyValueRange()) name += ' ' + parameter + '=' + value.toString();
  return name;
}
