/*
 * Parses JSON text and fills plain values from it: flags, numbers, texts, dates, durations and
 * number maps. A mismatch goes through Expect and ends in ConversionException. Null is treated by
 * type: a text or a duration keeps what it held, while the other overloads here reject it.
 */
#include "backend/model/Json.h"

#include <QJsonDocument>

namespace Scripts::Model::Json {
namespace {

template <class T>
T Expected(const std::optional<T>& value, const char* what) {
  Expect(value.has_value(), what);
  return value.value_or(T());
}

}  // namespace

QJsonValue Parse(const QByteArray& text) {
  const QByteArrayView byteOrderMark = "\xEF\xBB\xBF";
  QJsonParseError error;
  // A byte order mark has to go first, or it would end up inside the brackets. Empty text becomes
  // [] and "1,2" becomes [1,2]; both parse without error, so the count below is what rejects them.
  const QByteArray wrapped = '[' + (text.startsWith(byteOrderMark) ? text.sliced(byteOrderMark.size()) : text) + ']';
  const QJsonArray values = QJsonDocument::fromJson(wrapped, &error).array();
  if (error.error != QJsonParseError::NoError) throw ConversionException(error.errorString().toStdString());
  Expect(values.size() == 1, "one JSON value");
  return values.first();
}

void Expect(bool isMet, const char* what) {
  if (!isMet) throw ConversionException(std::string("expected ") + what);
}

void Read(const QJsonValue& json, bool& value) {
  Expect(json.isBool(), "true or false");
  value = json.toBool();
}

void Read(const QJsonValue& json, int& value) {
  qint64 wide = 0;
  Read(json, wide);
  // Going through qint64 lets 3000000000 be refused here instead of wrapping to a negative int.
  Expect(std::in_range<int>(wide), "a 32-bit integer");
  value = static_cast<int>(wide);
}

void Read(const QJsonValue& json, qint64& value) {
  // The fallback comes back for anything that is not a whole number in range.
  value = json.toInteger(0);
  // A real 0 and a failure both give 0 above, so a second fallback tells them apart: 0 gives 0
  // again, while 2.5 gives 1 and throws.
  Expect(value != 0 || json.toInteger(1) == 0, "an integer");
}

void Read(const QJsonValue& json, double& value) {
  Expect(json.isDouble(), "a number");
  value = json.toDouble();
}

void Read(const QJsonValue& json, QString& value) {
  if (json.isNull()) return;
  Expect(json.isString(), "a text");
  value = json.toString();
  // Keeps an empty text that was sent distinct from a null QString, which means that none was.
  if (value.isNull()) value = "";
}

void Read(const QJsonValue& json, Instant& value) { value = Expected(ParseDate(json.toString()), "an ISO 8601 date"); }

void Read(const QJsonValue& json, Duration& value) {
  if (!json.isNull()) value = Expected(ParseDuration(json.toString()), "a duration");
}

void Read(const QJsonValue& json, std::map<qint64, double>& value) {
  Expect(json.isObject(), "an object");
  const QJsonObject object = json.toObject();
  for (auto member = object.begin(); member != object.end(); ++member) {
    bool isNumber = false;
    const qint64 key = member.key().toLongLong(&isNumber);
    Expect(isNumber, "integers as member names");
    // Names that denote the same number, such as "1" and "01", share one entry, and the later one
    // wins.
    Read(member.value(), value[key]);
  }
}

}  // namespace Scripts::Model::Json
