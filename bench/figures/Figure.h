#pragma once

#include <QString>
#include <algorithm>
#include <vector>

// A measurement beside its baseline from the same run. The goal is the most that their ratio may be.
struct Figure {
  double Ratio() const { return Measured / Baseline; }

  QString Name;
  double Measured;
  double Baseline;
  QString Unit;
  double Goal;
};

using Figures = std::vector<Figure>;

// The session bus has the keyring that keeps the app signed in.
Figures MeasureStart(const QByteArray& sessionBus);
Figures MeasureQuestion();
Figures MeasureScroll();
Figures MeasureRestarts();
Figures MeasureDecode();
Figures MeasureIdle();

inline double Median(std::vector<double> samples) {
  std::ranges::sort(samples);
  return samples.at(samples.size() / 2);
}
