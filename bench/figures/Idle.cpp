#include <QThread>

#include "Usage.h"
#include "figures/Figure.h"
#include "figures/Trial.h"

namespace {

constexpr int kSpans = 5;
// The hive drips once in this time.
constexpr int kSpanSeconds = 6;

}  // namespace

// The two hubs rest side by side, so that whatever else the machine does weighs on both.
Figures MeasureIdle() {
  Trial toured("toured-hub");
  toured.Report();
  Trial fresh("fresh-hub");
  fresh.Report();

  std::vector<double> touredSpans;
  std::vector<double> freshSpans;
  for (int span = 0; span < kSpans; ++span) {
    const double touredBefore = CpuMilliseconds(toured.ProcessId());
    const double freshBefore = CpuMilliseconds(fresh.ProcessId());
    QThread::sleep(kSpanSeconds);
    touredSpans.push_back((CpuMilliseconds(toured.ProcessId()) - touredBefore) / kSpanSeconds);
    freshSpans.push_back((CpuMilliseconds(fresh.ProcessId()) - freshBefore) / kSpanSeconds);
  }
  // In each second.
  return {{"idle", Median(touredSpans), Median(freshSpans), "ms", 1.1}};
}
