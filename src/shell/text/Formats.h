#pragma once

#include <QColor>
#include <optional>

#include "platform/Time.h"
#include "shell/text/Localization.h"

// How every screen writes texts and amounts. App inherits these, so they read App::T(...).
struct Formats {
  struct GroupedNumbers {
    // 1.234.567
    QString Whole(qint64 amount) const;
  };

  struct InvariantNumbers {
    // At most 15 significant digits, with a decimal point and without groups.
    QString Number(double value) const;
  };

  struct TimeAgo {
    // The age by the device's clock: 5m, 3h, 2d, 4m (months) or 1y.
    static QString GetString(Instant dateTime);
  };

  static constexpr GroupedNumbers NFI{};
  static constexpr InvariantNumbers CI{};

  static QString T(const QString& key, const QString& fallback = {}, const TextParams& params = {});

  // At most three digits, cut and never rounded, and a suffix: 1.23k, or 1.23kg with mass units.
  static QString ToEngineeringNotation(double d, bool massUnit);
};

// 2d 5h, 05:07h or 04:09m.
QString FormatTimeWithDays(Duration span);
// 53:10h or 04:09m.
QString FormatTimeInHours(Duration span);
// In the device's time zone, by a QDateTime pattern such as "dd.MM.yyyy HH:mm".
QString FormatLocal(Instant instant, const QString& pattern);

// 0.5 gives 0, 1.5 and 2.5 give 2. Saturates, and gives 0 for what is not a number.
qint64 RoundHalfEven(double value);

namespace StringEx {

// RRGGBB or RRGGBBAA, with or without "#". None unless the text is a hexadecimal number of 32 bits.
std::optional<QColor> ToColor(const QString& text);

}  // namespace StringEx
