#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "platform/Time.h"

// Declares a member of a record together with its JSON name. The line number tells the Wire overloads apart, which lets
// the decoder in Json.h walk them without a second list.
#define WIRE(Type, Name, JsonName)                                  \
  Type Name = Absent<Type>();                                       \
  template <class Reader>                                           \
  void Wire(const Reader& reader, const AtOrAbove<__LINE__>*) {     \
    static_assert(__LINE__ <= kLastWireLine, "Split this header."); \
    reader.template Member<__LINE__>(JsonName, Name);               \
  }

// Declares an enumeration that travels by name. Null stands for an absent or unknown value.
#define WIRE_ENUM(Name, ...)             \
  enum class Name { Null, __VA_ARGS__ }; \
  constexpr const char* WireNames(Name) { return "NULL, " #__VA_ARGS__; }

namespace Scripts::Model {

inline constexpr int kLastWireLine = 200;

// Overload resolution prefers the nearest base, and so finds the closest member at or above a line.
template <int kLine>
struct AtOrAbove : AtOrAbove<kLine - 1> {};
template <>
struct AtOrAbove<0> {};

// What a member holds when the server sent none.
template <class T>
T Absent() {
  return {};
}
template <>
inline Instant Absent() {
  return kEarliest;
}

template <class T>
concept WireEnum = requires(T value) {
  WireNames(value);
};

template <WireEnum Enum>
const QStringList& NamesOf() {
  static const QStringList names = QString(WireNames(Enum::Null)).split(", ");
  return names;
}

// The name on the wire and in text keys.
template <WireEnum Enum>
QString NameOf(Enum value) {
  return NamesOf<Enum>().value(static_cast<int>(value));
}

// An XML Schema duration, such as "PT1M30S".
QString FormatDuration(Duration span);
std::optional<Duration> ParseDuration(QStringView text);
// ISO 8601; a text without a zone is in UTC.
std::optional<Instant> ParseDate(const QString& text);

}  // namespace Scripts::Model
