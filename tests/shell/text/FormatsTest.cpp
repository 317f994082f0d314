/*
 * Pins the exact strings and values that the number, age, countdown and colour helpers return, in
 * tables that pair an input with its result. The inputs sit at the edges: just below a change of
 * unit, on a half, negative, not a number or too large. The ages need a fake clock, so that now
 * stands still while they are compared.
 */
#include <cmath>
#include <limits>

#include "shell/text/Formats.h"
#include "support/FakeClock.h"
#include "support/Testing.h"

namespace {

using std::chrono::days;

TEST(Formats, CompactAmountsAreCutAndNeverRounded) {
  // A plain cut would trip over binary fractions: 1.15 is stored slightly too low, so 1150 could
  // print as 1.14k. For the same reason the double next below 1000 counts as 1k, while 999.9 stays
  // 999. An exact 1000 shows no decimals, but 1005 is cut to 1.00k. A million grams is a tonne, so
  // M pairs with t and G with kt.
  const std::tuple<double, QString, QString> cases[] = {{0, "0", "0g"},
                                                        {-0.0, "0", "0g"},
                                                        {NAN, "0", "0g"},
                                                        {INFINITY, "0", "0g"},
                                                        {999, "999", "999g"},
                                                        {999.9, "999", "999g"},
                                                        {std::nextafter(1000, 0), "1k", "1kg"},
                                                        {1000, "1k", "1kg"},
                                                        {1005, "1.00k", "1.00kg"},
                                                        {1150, "1.15k", "1.15kg"},
                                                        {12399, "12.3k", "12.3kg"},
                                                        {999999, "999k", "999kg"},
                                                        {2e6, "2M", "2t"},
                                                        {1234567890, "1.23G", "1.23kt"},
                                                        {5e24, "5Y", "5Et"},
                                                        {0.5, "500m", "500mg"},
                                                        {0.001, "1m", "1mg"},
                                                        {0.00025, "250μ", "250μg"},
                                                        {1e-26, "0.01y", "0.01yg"},
                                                        {-100, "-100", "-100g"},
                                                        {-1234, "-1.23k", "-1.23kg"},
                                                        {-150000, "-150k", "-150kg"}};
  for (const auto& [amount, plain, mass] : cases) {
    EXPECT_EQ(Formats::ToEngineeringNotation(amount, false), plain) << amount;
    EXPECT_EQ(Formats::ToEngineeringNotation(amount, true), mass) << amount;
  }
}

TEST(Formats, FullNumbers) {
  EXPECT_EQ(Formats::NFI.Whole(0), "0");
  EXPECT_EQ(Formats::NFI.Whole(1000), "1.000");
  EXPECT_EQ(Formats::NFI.Whole(-123456), "-123.456");
  // This is 2^53 + 1, which a double cannot hold, so the integer must not pass through one.
  EXPECT_EQ(Formats::NFI.Whole(9007199254740993), "9.007.199.254.740.993");
  EXPECT_EQ(Formats::CI.Number(44.8125449), "44.8125449");
  EXPECT_EQ(Formats::CI.Number(0.1 + 0.2), "0.3");
}

TEST(Formats, HalvesRoundToEven) {
  // NaN gives 0, and 1e300 is held at the largest qint64, where a bare cast would be undefined.
  const std::pair<double, qint64> cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}, {NAN, 0}, {1e300, std::numeric_limits<qint64>::max()}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

TEST(Formats, AgesChangeTheirUnitAtTheBounds) {
  const FakeClock clock;
  // Hours begin at 45 minutes, and a year at 360 days, as 359 days still give 11m. The letter m
  // stands for minutes and for months.
  const std::pair<Duration, QString> cases[] = {
      {0s, "1m"},        {119s, "1m"},      {120s, "2m"},    {2699s, "44m"},    {2700s, "1h"},    {2h, "2h"},
      {86399s, "23h"},   {86400s, "1d"},    {days(2), "2d"}, {days(29), "29d"}, {days(40), "1m"}, {days(359), "11m"},
      {days(360), "1y"}, {days(800), "2y"}, {-5min, "-5m"},  {-days(90), "1m"}};
  for (const auto& [age, text] : cases)
    EXPECT_EQ(Formats::TimeAgo::GetString(clock.Now() - age), text) << TotalSeconds(age);
  EXPECT_EQ(Formats::TimeAgo::GetString(kEarliest), "2026y");
}

TEST(Formats, CountdownsWithAndWithoutDays) {
  // Parts are cut, not rounded: 24 h less 1 ms is 23:59h. From an hour up the figures are hours
  // and minutes, below it minutes and seconds.
  const std::tuple<Duration, QString, QString> cases[] = {
      {53h + 10min, "2d 5h", "53:10h"}, {24h + 30min, "1d", "24:30h"},  {24h - 1ms, "23:59h", "23:59h"},
      {1h, "01:00h", "01:00h"},         {1h - 1ms, "59:59m", "59:59m"}, {4min + 9s, "04:09m", "04:09m"},
      {400ms, "00:00m", "00:00m"},      {-5s, "00:00m", "00:00m"}};
  for (const auto& [span, withDays, inHours] : cases) {
    EXPECT_EQ(FormatTimeWithDays(span), withDays);
    EXPECT_EQ(FormatTimeInHours(span), inHours);
  }
}

TEST(Formats, ColoursHaveTheirAlphaLast) {
  EXPECT_EQ(StringEx::ToColor("#3366CC"), QColor(0x33, 0x66, 0xCC));
  EXPECT_EQ(StringEx::ToColor("3366cc80"), QColor(0x33, 0x66, 0xCC, 0x80));
  // Short text is read as one hex number, not as doubled digits: 0x000ABC has green 0x0A = 10 and
  // blue 0xBC = 188.
  EXPECT_EQ(StringEx::ToColor("ABC"), QColor(0, 0, 10, 188));
  for (const char* text : {"", "#", "##3366CC", "red", "-1", "12345G", "123456789"})
    EXPECT_FALSE(StringEx::ToColor(text)) << text;
}

}  // namespace
