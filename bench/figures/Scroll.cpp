/*
 * Compares the processor time of a frame in a long list and in a short one.
 */
#include "figures/Figure.h"
#include "figures/Trial.h"

Figures MeasureScroll() {
  Trial trial("scroll");
  // The trial writes the long list's line first, so these two calls must keep their order.
  const double longList = Median(trial.Report());
  const double shortList = Median(trial.Report());
  return {{"scroll", longList, shortList, "ms", 1.2}};
}
