/*
 * Converts durations and dates between their text on the wire and the types of the clock. The
 * duration parser eats its text from the front: the Take helpers move a view forward past what
 * they accept, and anything left at the end means refusal. Both parsers answer bad input with
 * nullopt, which the Read overloads turn into a ConversionException.
 */
#include "backend/model/Wire.h"

#include <QRegularExpression>

namespace Scripts::Model {
namespace {

struct DurationUnit {
  char Letter;
  Duration Length;
};

// Years and months have fixed lengths here, so "P12M" is 360 days and "P1Y" is 365. M is in both
// tables, and the T in the text decides between month and minute.
constexpr DurationUnit kDateUnits[] = {{'Y', 365 * 24h}, {'M', 30 * 24h}, {'D', 24h}};
constexpr DurationUnit kTimeUnits[] = {{'H', 1h}, {'M', 1min}, {'S', 1s}};
// Leaves room to add any duration to any date.
constexpr Duration kLongestDuration = Duration::max() / 2;

QStringView TakeDigits(QStringView& text) {
  qsizetype count = 0;
  while (count < text.size() && text[count] >= u'0' && text[count] <= u'9') ++count;
  // Returns the digits and leaves the rest in text: "30S" gives "30" and leaves "S".
  return std::exchange(text, text.sliced(count)).first(count);
}

bool TakeLetter(QStringView& text, char letter) {
  if (!text.startsWith(QLatin1Char(letter))) return false;
  text = text.sliced(1);
  return true;
}

Duration FractionOfSecond(QStringView digits) {
  Duration sum{};
  Duration place = 1s;
  // "25" adds 200 ms and then 50 ms. For digits finer than the clock's tick, place has shrunk to 0
  // and they add nothing.
  for (const QChar digit : digits) sum += (place /= 10) * digit.digitValue();
  return sum;
}

// Takes each unit that is present, in order. What does not fit stays in the text.
void TakeUnits(QStringView& text, const DurationUnit (&units)[3], Duration& sum) {
  for (const auto& [letter, length] : units) {
    // Works on a copy, so that a number with another unit's letter stays for the next round: in
    // "5D" the year and month rounds fail and the day round still finds the 5.
    QStringView rest = text;
    bool isNumber = false;
    const qint64 count = TakeDigits(rest).toLongLong(&isNumber);
    if (!isNumber) return;
    const Duration fraction = letter == 'S' && TakeLetter(rest, '.') ? FractionOfSecond(TakeDigits(rest)) : 0s;
    // Dividing the remaining room avoids the overflow that count * length could cause. A number
    // that is too large stays in the text, and ParseDuration then refuses it.
    if (!TakeLetter(rest, letter) || count > (kLongestDuration - sum) / length) continue;
    sum += count * length + fraction;
    text = rest;
  }
}

}  // namespace

// Days are the largest unit written, so "P1M" read in comes back as "P30D". Minus 36 hours gives
// "-P1DT12H".
QString FormatDuration(Duration span) {
  if (span == 0s) return "PT0S";
  Duration rest = std::chrono::abs(span);
  const auto take = [&rest](Duration unit, char letter) {
    // The exchange stores the remainder and hands back the old rest for the division: 90 s by
    // minutes gives 1 and leaves 30 s.
    const qint64 count = std::exchange(rest, rest % unit) / unit;
    return count == 0 ? QString() : QString::number(count) + letter;
  };
  QString text = (span < 0s ? "-P" : "P") + take(24h, 'D');
  if (rest > 0s) text += 'T';
  text += take(1h, 'H');
  text += take(1min, 'M');
  if (rest > 0s) text += QString::number(TotalSeconds(rest), 'f', QLocale::FloatingPointShortest) + 'S';
  return text;
}

std::optional<Duration> ParseDuration(QStringView text) {
  const bool isNegative = TakeLetter(text, '-');
  // Refuses "P", "PT" and "P1DT", which would otherwise pass with nothing after the letter.
  if (!TakeLetter(text, 'P') || text.isEmpty() || text.endsWith(u'T')) return std::nullopt;
  Duration sum{};
  TakeUnits(text, kDateUnits, sum);
  if (TakeLetter(text, 'T')) TakeUnits(text, kTimeUnits, sum);
  if (!text.isEmpty()) return std::nullopt;
  return isNegative ? -sum : sum;
}

std::optional<Instant> ParseDate(const QString& text) {
  // QDateTime alone would read a text without a zone as local time, and round the fraction to milliseconds.
  static const QRegularExpression pattern(R"(^(\d{4}-\d\d-\d\d)(T\d\d:\d\d(?::\d\d)?)?(?:\.(\d+))?(Z|[+-][\d:]+)?$)");
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const QString time = match.hasCaptured(2) ? match.captured(2) : "T00:00";
  const QString zone = match.hasCaptured(4) ? match.captured(4) : "Z";
  // A date alone becomes midnight UTC: "2024-05-01" is read as "2024-05-01T00:00Z". The pattern
  // admits a month 13, which the validity check then rejects.
  const QDateTime whole = QDateTime::fromString(match.captured(1) + time + zone, Qt::ISODate);
  if (!whole.isValid()) return std::nullopt;
  return ToInstant(whole) + FractionOfSecond(match.capturedView(3));
}

}  // namespace Scripts::Model
