/*
 * Sends events to the analytics service and the app-events service through static calls that look
 * up the current instance. The overloads with a parameter end in Record, which gives the first
 * service the typed value and the second one its text.
 */
#include "shell/analytics/AnalyticsManager.h"

#include <QLocale>

AnalyticsManager::AnalyticsManager(AnalyticsService& analytics, AppEventsService& appEvents)
    : _analytics(analytics), _appEvents(appEvents) {}

void AnalyticsManager::Event(const QString& name) {
  if (const auto* manager = Find()) manager->_analytics.LogEvent(name, {});
}

void AnalyticsManager::Event(const QString& name, const QString& parameterName, int value) {
  // The conversion picks the 64-bit overload. Passing the int as it is would call this method
  // again without end.
  Event(name, parameterName, qint64{value});
}

void AnalyticsManager::Event(const QString& name, const QString& parameterName, qint64 value) {
  RecordOne(name, parameterName, value, QString::number(value));
}

void AnalyticsManager::Event(const QString& name, const QString& parameterName, double value) {
  QLocale culture;
  // Without this, an English locale would write 1234567.5 as "1,234,567.5". The decimal sign still
  // follows the default locale, so 0.5 is "0,5" in a German one. Fifteen significant digits hide
  // binary rounding: 0.1 + 0.2 gives "0.3".
  culture.setNumberOptions(QLocale::OmitGroupSeparator);
  RecordOne(name, parameterName, value, culture.toString(value, 'G', 15));
}

void AnalyticsManager::Event(const QString& name, const QString& parameterName, const QString& value) {
  RecordOne(name, parameterName, value, value);
}

void AnalyticsManager::PurchaseEvent(const QString& name, const QString& revenue, const QString& currency,
                                     const QString& content_id) {
  // Revenue is already text, so both services get the same map.
  const QVariantMap parameters = {{"revenue", revenue}, {"currency", currency}, {"content_id", content_id}};
  Record(name, parameters, parameters);
}

void AnalyticsManager::ActivateApp() {
  const auto* manager = Find();
  if (manager == nullptr) return;
  AppEventsService& appEvents = manager->_appEvents;
  if (appEvents.IsInitialized()) {
    appEvents.ActivateApp();
  } else {
    // The callback may run later, so it captures the service and not the manager. The service has
    // to live until then.
    appEvents.Initialize([&appEvents] { appEvents.ActivateApp(); });
  }
}

void AnalyticsManager::RecordOne(const QString& name, const QString& parameterName, const QVariant& value,
                                 const QString& text) {
  // The value is dropped along with the missing name, but the event itself still goes to both
  // services.
  if (parameterName.isEmpty()) {
    Record(name, {}, {});
  } else {
    Record(name, {{parameterName, value}}, {{parameterName, text}});
  }
}

void AnalyticsManager::Record(const QString& name, const QVariantMap& values, const QVariantMap& texts) {
  const auto* manager = Find();
  if (manager == nullptr) return;
  manager->_analytics.LogEvent(name, values);
  manager->_appEvents.LogAppEvent(name, 0, texts);
}
