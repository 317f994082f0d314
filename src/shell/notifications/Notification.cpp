/*
 * Tells whether a web sign-in request has run out by comparing its expiry with the clock.
 */
#include "shell/notifications/Notification.h"

#include <QRegularExpression>

#include "platform/Clock.h"

namespace Scripts::Notifications {

bool Notification::IsExpired() const {
  static const QRegularExpression format(R"(\A\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{1,6})?\z)");
  const QString expiry = data.value("tokenExpiration");
  // The format admits no zone, so the added Z has the time read as UTC.
  const auto parsed = QDateTime::fromString(expiry + 'Z', Qt::ISODateWithMs);
  return !format.match(expiry).hasMatch() || !parsed.isValid() || ToInstant(parsed) <= Clock::Instance().Now();
}

}  // namespace Scripts::Notifications
