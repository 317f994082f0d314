/*
 * Decodes JSON into records without a hand-written list of their members. FromJson starts from a
 * default value and calls Read, which is chosen by the target's type. For a record, RecordReader
 * walks the WIRE declarations by line number, and each member goes back through Read, so nested
 * records, lists and optionals unfold by recursion. A failure collects member names on its way
 * out.
 */
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <map>
#include <memory>
#include <stdexcept>

#include "backend/model/Wire.h"

// The message names the place and what was expected there, never a value.
struct ConversionException : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace Scripts::Model {
namespace Json {

// Unlike QJsonDocument, this also takes a bare number, text or null.
QJsonValue Parse(const QByteArray& text);
void Expect(bool isMet, const char* what);

void Read(const QJsonValue& json, bool& value);
void Read(const QJsonValue& json, int& value);
void Read(const QJsonValue& json, qint64& value);
void Read(const QJsonValue& json, double& value);
void Read(const QJsonValue& json, QString& value);
void Read(const QJsonValue& json, Instant& value);
void Read(const QJsonValue& json, Duration& value);
void Read(const QJsonValue& json, std::map<qint64, double>& value);

template <class Record>
struct RecordReader;

// Holds if the record declares a WIRE member at or above kLine. With the default line it tells
// records from other types.
template <class T, int kLine = kLastWireLine>
concept HasMembers = requires(T& record, const RecordReader<T>& reader, const AtOrAbove<kLine>* line) {
  record.Wire(reader, line);
};

template <WireEnum Enum>
void Read(const QJsonValue& json, Enum& value) {
  // indexOf gives -1 for an unknown name or a value that is not text, and max turns that into 0,
  // which is Null. A new name from the server therefore does not fail the whole record.
  value = static_cast<Enum>(std::max<qsizetype>(NamesOf<Enum>().indexOf(json.toString()), 0));
}

template <HasMembers Record>
void Read(const QJsonValue& json, Record& record) {
  Expect(json.isObject(), "an object");
  RecordReader<Record>{json.toObject(), record}.template MembersUpTo<kLastWireLine>();
  // Runs after the members are filled, so the hook can rely on them.
  if constexpr (requires { record.OnDecoded(); }) record.OnDecoded();
}

template <class T>
void Read(const QJsonValue& json, std::optional<T>& value) {
  if (!json.isNull()) Read(json, value.emplace());
}

template <class T>
void Read(const QJsonValue& json, std::shared_ptr<const T>& value) {
  if (json.isNull()) return;
  const auto record = std::make_shared<T>();
  Read(json, *record);
  // Assigned last: if reading throws, value still holds what it held before.
  value = record;
}

template <class T>
void Read(const QJsonValue& json, std::vector<T>& list) {
  Expect(json.isArray() || json.isNull(), "an array");
  const QJsonArray items = json.toArray();
  list.reserve(items.size());
  for (const QJsonValue item : items) {
    // Null entries are dropped from lists of records, so such a list can be shorter than the
    // array. In other lists a null goes to Read, which decides by type.
    if (!HasMembers<T> || !item.isNull()) Read(item, list.emplace_back());
  }
}

template <class Record>
struct RecordReader {
  template <int kLine>
  void MembersUpTo() const {
    if constexpr (HasMembers<Record, kLine>) Target.Wire(*this, static_cast<const AtOrAbove<kLine>*>(nullptr));
  }

  template <int kLine, class T>
  void Member(const char* name, T& member) const {
    // Earlier members come first, so reading follows the order of declaration.
    MembersUpTo<kLine - 1>();
    if (Unread == 0) return;
    const QJsonValue json = Object.value(QLatin1String(name));
    // An absent member keeps its default, whereas an explicit null goes on to Read and throws for
    // an int or a date.
    if (json.isUndefined()) return;
    --Unread;
    try {
      Read(json, member);
    } catch (const ConversionException& failure) {
      // Each level puts its name in front, giving for example "team: id: expected an integer".
      throw ConversionException(name + std::string(": ") + failure.what());
    }
  }

  // Must stay ahead of Target, as Read initialises the two by position, and ahead of Unread, which
  // is initialised from its size.
  QJsonObject Object;
  Record& Target;
  // A user in a long list has three members of seventeen; this spares the other look-ups.
  mutable qsizetype Unread = Object.size();
};

}  // namespace Json

// Both throw ConversionException.
template <class T>
T FromJson(const QJsonValue& json) {
  T value{};
  Json::Read(json, value);
  return value;
}

template <class T>
T FromJson(const QByteArray& text) {
  return FromJson<T>(Json::Parse(text));
}

template <class T>
T FromJson(const char* text) {
  return FromJson<T>(QByteArray(text));
}

}  // namespace Scripts::Model
