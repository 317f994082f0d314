/*
 * Compares the processor time of decoding a ranking into TriviaQuizRank values with that of merely
 * parsing the same bytes as JSON. MeasureDecode alternates the two in one process, so that a drift
 * of the machine weighs on both, and TimeOf gives a time only if all the rows came out.
 */
#include <QCoreApplication>

#include "Ranking.h"
#include "Usage.h"
#include "backend/model/Json.h"
#include "backend/model/Quiz.h"
#include "figures/Figure.h"

namespace {

constexpr int kRows = 1000;
// An odd number gives Median a true middle: index 150 of the sorted samples.
constexpr int kRuns = 301;

double TimeOf(const std::function<qsizetype()>& countRows) {
  const double before = CpuMilliseconds(QCoreApplication::applicationPid());
  if (countRows() != kRows) throw std::runtime_error("Rows were lost");
  return CpuMilliseconds(QCoreApplication::applicationPid()) - before;
}

}  // namespace

Figures MeasureDecode() {
  using namespace Scripts::Model;
  const QByteArray body = RankingOf(kRows, DevServer());
  std::vector<double> parsing;
  std::vector<double> decoding;
  for (int run = 0; run < kRuns; ++run) {
    parsing.push_back(TimeOf([&] { return QJsonDocument::fromJson(body).array().size(); }));
    decoding.push_back(TimeOf([&] { return std::ssize(FromJson<std::vector<TriviaQuizRank>>(body)); }));
  }
  return {{"decode", Median(decoding), Median(parsing), "ms", 2.0}};
}
