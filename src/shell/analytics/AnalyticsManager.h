#pragma once

#include "platform/Analytics.h"
#include "platform/Service.h"

// Records events with both outside services. A caller never learns of a failure; without an instance nothing happens.
class AnalyticsManager : public Service<AnalyticsManager> {
 public:
  AnalyticsManager(AnalyticsService& analytics, AppEventsService& appEvents);

  // Not sent to the app-events service.
  static void Event(const QString& name);
  // An empty parameter name gives an event without parameters.
  static void Event(const QString& name, const QString& parameterName, int value);
  static void Event(const QString& name, const QString& parameterName, qint64 value);
  static void Event(const QString& name, const QString& parameterName, double value);
  static void Event(const QString& name, const QString& parameterName, const QString& value);
  static void PurchaseEvent(const QString& name, const QString& revenue, const QString& currency,
                            const QString& content_id);

  // Initialises the app-events service first if that is still to be done.
  static void ActivateApp();

 private:
  static void RecordOne(const QString& name, const QString& parameterName, const QVariant& value, const QString& text);
  static void Record(const QString& name, const QVariantMap& values, const QVariantMap& texts);

  AnalyticsService& _analytics;
  AppEventsService& _appEvents;
};
