#pragma once

#include "games/common/Stopwatch.h"
#include "shell/ui/ViewState.h"

// The seconds within the minute and the first digits of the fraction, cut and never rounded: 12.34.
QString FormatAnswerTime(Duration time, int digits = 2);

// The running time of a question that is won by speed, for a CountdownRing. It ticks aloud in the last five seconds.
class AnswerTimer : public QObject {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(QString, Text)
  VIEW_STATE(double, Fill)
  VIEW_STATE(bool, Urgent)

 public:
  // onTimeUp never runs inside a call to this timer.
  void Start(Duration timeout, int digits, Action onTimeUp);
  // Returns the time taken, which stays the same until Resume. It is read before anything else is done.
  Duration Stop();
  void Resume();
  void Reset();

  bool IsRunning() const { return _stopwatch.IsRunning(); }
  // True from the deadline on, even if the frame that says so is still to come.
  bool IsOver() const { return _stopwatch.Elapsed() >= _timeout; }

 private:
  void Draw();
  void Tick();

  Stopwatch _stopwatch;
  Duration _timeout{};
  int _digits = 2;
  qint64 _second = 0;
  Action _onTimeUp;
  Subscription _frames;
  Subscription _deadline;
};
