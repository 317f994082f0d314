#pragma once

#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <vector>

#include "platform/Time.h"

// Each reports the milliseconds from the socket to the screen, question by question.
void PlayQuiz();
void WatchQuizInBareWindow();
// Reports the CPU time of a frame, pass by pass: first for 10,000 rows, then for 100.
void ScrollRankings();
// Reports the resident megabytes after each restart.
void RestartShell();
// Each reports once the hub has come to rest, and stays there until its input ends.
void RestOnFreshHub();
void RestOnTouredHub();

inline void Report(const std::vector<double>& numbers) {
  for (const double number : numbers) std::printf("%f ", number);
  std::puts("");
  std::fflush(stdout);
}

// These two sleep in the event loop as the program does, where a driver's waits would poll.

inline void Rest(Duration span) {
  QEventLoop loop;
  QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(span), &loop, &QEventLoop::quit);
  loop.exec();
}

inline void AwaitFrame(QQuickWindow& window) {
  QEventLoop loop;
  QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
  window.update();
  loop.exec();
}
