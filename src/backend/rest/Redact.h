#pragma once

#include <QJsonValue>
#include <QUrl>

// Masks what must stay out of the log: tokens, codes, phone numbers, payout details and coordinates.
namespace Redact {

inline constexpr QLatin1String kMask("***");

// Whether a query value, form field or JSON member of this name is masked.
bool IsSecret(const QString& name);

QString Uri(const QUrl& url);
// Compact JSON. A body that does not parse is masked as free text.
QString Json(const QByteArray& body);
QString Json(const QJsonValue& json);
// Masks what follows the name of a secret, and whatever looks like one.
QString Text(QString text);

}  // namespace Redact
