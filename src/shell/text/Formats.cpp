/*
 * Turns numbers, durations and instants into the short texts that screens show, and colour codes
 * into QColor. ToEngineeringNotation works on digit text from Number and DecimalExponent, which
 * share one precision so that suffix and digits agree. FormatTimeWithDays hands spans under a day
 * to FormatTimeInHours.
 */
#include "shell/text/Formats.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/Clock.h"

namespace {

using std::chrono::days;
using std::chrono::duration_cast;
using std::chrono::hours;
using std::chrono::minutes;

constexpr int kSignificantDigits = 15;

// One suffix for each power of 1000, from -8 to 8.
constexpr int kLargestPower = 8;
constexpr std::array kSuffixes = {"y", "z", "a", "f", "p", "n", "μ", "m", "", "k", "M", "G", "T", "P", "E", "Z", "Y"};
// From power 2 on the tonne takes over, so the prefixes lag by two: 1.5e9 gives 1.5kt here and
// 1.5G above.
constexpr std::array kMassSuffixes = {"yg", "zg", "ag", "fg", "pg", "ng", "μg", "mg", "g",
                                      "kg", "t",  "kt", "Mt", "Gt", "Tt", "Pt", "Et"};

// Read from the digits that will be shown: a logarithm disagrees with them just below a power of ten.
int DecimalExponent(double value) {
  // 999.9999999999999 reads as 1e+03 and so becomes 1k; exponent 2 would leave the digits 1000,
  // cut to 100.
  return QString::number(value, 'e', kSignificantDigits - 1).section('e', 1).toInt();
}

QString ClockText(qint64 left, qint64 right, char unit) {
  return QString::asprintf("%02lld:%02lld%c", left, right, unit);
}

}  // namespace

QString Formats::GroupedNumbers::Whole(qint64 amount) const {
  QString text = QString::number(amount);
  const qsizetype firstDigit = amount < 0 ? 1 : 0;
  // 1234567 becomes 1234.567, then 1.234.567. The bound keeps a separator from following the minus
  // sign, so -123 stays whole.
  for (qsizetype at = text.size() - 3; at > firstDigit; at -= 3) text.insert(at, '.');
  return text;
}

QString Formats::InvariantNumbers::Number(double value) const {
  return QString::number(value, 'G', kSignificantDigits);
}

QString Formats::TimeAgo::GetString(Instant dateTime) {
  const Duration span = Clock::Instance().Now() - dateTime;
  const Duration age = std::chrono::abs(span);
  const qint64 wholeDays = duration_cast<days>(span).count();
  if (age < 2min) return "1m";
  if (age < 45min) return QString::number(duration_cast<minutes>(span).count()) + 'm';
  if (age < 90min) return "1h";
  if (age < days(1)) return QString::number(duration_cast<hours>(span).count()) + 'h';
  if (age < days(2)) return "1d";
  if (age < days(30)) return QString::number(wholeDays) + 'd';
  if (age < days(360)) return QString::number(std::max<qint64>(wholeDays / 30, 1)) + 'm';
  // Days 360 to 364 divide to 0, and the minimum of 1 makes them 1y.
  return QString::number(std::max<qint64>(wholeDays / 365, 1)) + 'y';
}

QString Formats::T(const QString& key, const QString& fallback, const TextParams& params) {
  return Localization::Instance().Translate(key, fallback, params);
}

QString Formats::ToEngineeringNotation(double d, bool massUnit) {
  const double size = std::isfinite(d) ? std::abs(d) : 0;
  // Floor rather than truncation, for values below 1: 0.5 has exponent -1 and power -1, which
  // gives 500m.
  const int power =
      std::clamp(static_cast<int>(std::floor(DecimalExponent(size) / 3.0)), -kLargestPower, kLargestPower);
  const double scale = std::pow(1000.0, std::abs(power));

  QString text = CI.Number(power < 0 ? size * scale : size / scale);
  // Three digits and a point take four characters: 12.345 becomes 12.3, while 123.456 is cut to
  // 123 with no trailing point.
  if (text.size() > 3) text.truncate(text.contains('.') && text[3] != '.' ? 4 : 3);
  if (size > 0 && d < 0) text.prepend('-');
  return text + (massUnit ? kMassSuffixes : kSuffixes)[power + kLargestPower];
}

QString FormatTimeWithDays(Duration span) {
  if (span < days(1)) return FormatTimeInHours(span);
  const QString wholeDays = QString::number(span / days(1)) + 'd';
  const qint64 hoursLeft = span % days(1) / 1h;
  return hoursLeft > 0 ? wholeDays + ' ' + QString::number(hoursLeft) + 'h' : wholeDays;
}

QString FormatTimeInHours(Duration span) {
  const Duration left = std::max(span, Duration::zero());
  if (left >= 1h) return ClockText(left / 1h, left % 1h / 1min, 'h');
  return ClockText(left / 1min, left % 1min / 1s, 'm');
}

QString FormatLocal(Instant instant, const QString& pattern) { return ToLocal(instant).toString(pattern); }

qint64 RoundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  // From 2^63 on a qint64 cannot hold the value and the result of llrint is unspecified.
  if (std::abs(value) < 0x1p63) return std::llrint(value);
  return value < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

std::optional<QColor> StringEx::ToColor(const QString& text) {
  QByteArray digits = text.mid(text.startsWith('#') ? 1 : 0).toLatin1();
  // #FF8000 becomes FF8000FF, opaque, and is then rearranged to FFFF8000 for Qt.
  if (digits.size() == 6) digits += "FF";
  quint32 value = 0;
  const auto [end, error] = std::from_chars(digits.cbegin(), digits.cend(), value, 16);
  // Overflow sets the error, and an end short of the text means a character that is not
  // hexadecimal, as in 12G456.
  if (error != std::errc() || end != digits.cend()) return std::nullopt;
  // The alpha comes last here and first in Qt.
  return QColor::fromRgba(value >> 8 | value << 24);
}
