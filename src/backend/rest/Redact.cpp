#include "backend/rest/Redact.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace Redact {
namespace {

constexpr auto kSecretNames =
    R"(\w*token|\w*secret|password|authorization|otp|(?:verification)?code|receiptData|msisdn|phone(?:Number)?|)"
    R"(fullName|street\w+|place|municipality|(?:account|personal|floor|apartment)Number|email|latitude|longitude)";

QRegularExpression Pattern(const QString& text) {
  return QRegularExpression(text, QRegularExpression::CaseInsensitiveOption);
}

QJsonValue Masked(const QJsonValue& json) {
  if (json.isString()) return Text(json.toString());
  if (json.isArray()) {
    QJsonArray items;
    for (const QJsonValue item : json.toArray()) items.append(Masked(item));
    return items;
  }
  if (!json.isObject()) return json;
  QJsonObject members = json.toObject();
  for (const QString& name : members.keys()) members[name] = IsSecret(name) ? kMask : Masked(members.value(name));
  return members;
}

}  // namespace

bool IsSecret(const QString& name) {
  static const QRegularExpression secret = Pattern(QRegularExpression::anchoredPattern(kSecretNames));
  return secret.match(name).hasMatch();
}

QString Uri(const QUrl& url) {
  QString address = url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
  if (!url.hasQuery()) return address;
  QStringList pairs = url.query(QUrl::FullyEncoded).split('&');
  for (QString& pair : pairs) {
    if (const QString name = pair.section('=', 0, 0); IsSecret(name)) pair = name + '=' + kMask;
  }
  return address + '?' + pairs.join('&');
}

QString Json(const QByteArray& body) {
  const QJsonDocument document = QJsonDocument::fromJson(body);
  if (document.isNull()) return Text(body);
  return Json(document.isArray() ? QJsonValue(document.array()) : document.object());
}

QString Json(const QJsonValue& json) {
  // Only an array or an object can be written on its own.
  return QJsonDocument(QJsonArray{Masked(json)}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

QString Text(QString text) {
  // Each pattern matches just the part to mask: \K drops what came before it.
  static const QRegularExpression secrets[] = {
      Pattern(R"(\b(?:Bearer|Basic) \K\S+)"),
      Pattern(QString(R"re(\b(?:%1|token \w+|team-chat)"?\s*[:=]\s*(?:"\K[^"]+|\K[^\s&,;"]+))re").arg(kSecretNames)),
      // An e-mail address, and a run of characters too long to be a word.
      Pattern(R"((?<![\w.+-])[\w.+-]++@[\w.-]+|[\w-]{40,})"),
      // A code, a phone or account number, or a coordinate, but not a date or the id in a path or a room's name.
      Pattern(R"(\d{4}-\d\d-\d\d(?:T[\d:.]+)?(*SKIP)(*FAIL)|(?<![\w:/.])\+?\d(?:[ ./-]?\d){3,})"),
  };
  for (const QRegularExpression& secret : secrets) text.replace(secret, kMask);
  return text;
}

}  // namespace Redact
