/*
 * Writes analytics and app events as log text, each service to its own category, so that either
 * can be filtered alone.
 */
#include "platform/desktop/LogAnalytics.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(AnalyticsLog, "tovrik.analytics")
Q_LOGGING_CATEGORY(AppEventsLog, "tovrik.appevents")

}  // namespace

void LogAnalyticsService::LogEvent(const QString& name, const QVariantMap& parameters) {
  qCInfo(AnalyticsLog).noquote() << DescribeEvent(name, parameters);
}

void LogAppEventsService::ActivateApp() { qCInfo(AppEventsLog) << "App activated"; }

// The unnamed number is left out of the logged line.
void LogAppEventsService::LogAppEvent(const QString& name, double, const QVariantMap& parameters) {
  qCInfo(AppEventsLog).noquote() << DescribeEvent(name, parameters);
}
