/*
 * Compares the memory after the 200th restart of the shell with that after the 20th.
 */
#include "figures/Figure.h"
#include "figures/Trial.h"

Figures MeasureRestarts() {
  const std::vector<double> megabytes = Trial("restarts").Report();
  // The trial reports one number for each restart, so restart 20 is at index 19.
  return {{"restarts", megabytes.at(200 - 1), megabytes.at(20 - 1), "MB", 1.05}};
}
