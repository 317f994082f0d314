#pragma once

#include <QDateTime>
#include <chrono>

using namespace std::chrono_literals;

// The service counts time in ticks of 100 ns.
using Duration = std::chrono::duration<qint64, std::ratio<1, 10'000'000>>;

// A moment has no zone: local time matters only where one is written out.
using Instant = std::chrono::sys_time<Duration>;

// What a date holds when the server sent none.
inline constexpr Instant kEarliest = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

constexpr double TotalSeconds(Duration span) { return std::chrono::duration<double>(span).count(); }

inline QDateTime ToUtc(Instant instant) {
  const auto sinceEpoch = std::chrono::floor<std::chrono::milliseconds>(instant.time_since_epoch());
  return QDateTime::fromMSecsSinceEpoch(sinceEpoch.count(), Qt::UTC);
}

inline QDateTime ToLocal(Instant instant) { return ToUtc(instant).toLocalTime(); }

inline Instant ToInstant(const QDateTime& dateTime) {
  return Instant(std::chrono::milliseconds(dateTime.toMSecsSinceEpoch()));
}
