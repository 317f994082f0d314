/*
 * Reads the service's error bodies into Error and renders a Failure as one masked log line.
 */
#include "backend/rest/Error.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "backend/rest/Redact.h"

Error Error::FromString(const QByteArray& body) {
  // A body that is not a JSON object becomes an empty object here, so each text below comes out
  // empty.
  const QJsonObject json = QJsonDocument::fromJson(body).object();
  // Lenient, because a numeric "status" must not cost the player the message beside it.
  const auto text = [&json](const char* name) { return json[name].toVariant().toString(); };
  return {.Status = text("status"),
          .Message = text("message"),
          .error = text("error"),
          .error_description = text("error_description")};
}

QString Failure::ToString() const {
  QStringList parts{Error.Message, Error.error, Error.error_description};
  // Empty parts go too, which avoids stray separators: 404 with only a Message "Not found" gives
  // "404 Not found".
  parts.removeAll(QString());
  return (QString::number(StatusCode()) + ' ' + Redact::Text(parts.join("; "))).trimmed();
}
