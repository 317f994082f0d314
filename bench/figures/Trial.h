#pragma once

#include <QProcess>
#include <vector>

#include "support/Testing.h"

// One of the trials in bench/trials, in a fresh process: what ran before has warmed no cache and left no free memory.
class Trial {
 public:
  explicit Trial(const QString& name) : _name(name) {
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _process.start(BuildPath("bench/bench_trial"), {name});
  }
  ~Trial() {
    _process.closeWriteChannel();
    _process.waitForFinished();
  }

  // Waits for its next line of numbers.
  std::vector<double> Report() {
    while (!_process.canReadLine()) {
      if (!_process.waitForReadyRead(kPatienceMs)) throw std::runtime_error("No report from " + _name.toStdString());
    }
    std::vector<double> numbers;
    for (const QString& word : QString(_process.readLine()).trimmed().split(' ', Qt::SkipEmptyParts)) {
      numbers.push_back(word.toDouble());
    }
    return numbers;
  }

  qint64 ProcessId() const { return _process.processId(); }

 private:
  static constexpr int kPatienceMs = 600'000;

  QString _name;
  QProcess _process;
};
