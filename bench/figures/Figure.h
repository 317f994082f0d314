#pragma once

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

// A measurement beside its baseline from the same run. The goal is the most that their ratio may be.
struct Figure {
  QString Name;
  double Measured;
  double Baseline;
  QString Unit;
  double Goal;
};

using Figures = std::vector<Figure>;

// The session bus has the keyring that keeps the app signed in.
Figures MeasureStart(const QByteArray& sessionBus);

inline double Median(std::vector<double> samples) {
  std::ranges::sort(samples);
  return samples.at(samples.size() / 2);
}

inline double ResidentMegabytes(qint64 processId) {
  QFile status(QString("/proc/%1/status").arg(processId));
  status.open(QIODevice::ReadOnly);
  return QRegularExpression(R"(VmRSS:\s*(\d+))").match(QString(status.readAll())).captured(1).toDouble() / 1024;
}
