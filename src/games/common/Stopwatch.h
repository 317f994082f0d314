#pragma once

#include "platform/Clock.h"

// Measures an answer's time. Changing the device's clock does not move it.
class Stopwatch {
 public:
  void Restart() {
    Reset();
    Start();
  }

  // Goes on from where it stopped.
  void Start() {
    if (!_startedAt) _startedAt = Clock::Instance().Monotonic();
  }

  void Stop() {
    _before = Elapsed();
    _startedAt.reset();
  }

  void Reset() { *this = {}; }

  bool IsRunning() const { return _startedAt.has_value(); }
  Duration Elapsed() const { return _startedAt ? _before + Clock::Instance().Monotonic() - *_startedAt : _before; }
  qint64 ElapsedMilliseconds() const { return Elapsed() / 1ms; }
  qint64 ElapsedMicroseconds() const { return Elapsed() / 1us; }

 private:
  Duration _before{};
  std::optional<Duration> _startedAt;
};
