#pragma once

#include <QQuickWindow>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>

// Writes one line once the first frame for which the condition held is on the screen.
inline void ReportFirstFrame(QQuickWindow& window, const std::function<bool()>& condition) {
  // Frames may be drawn on a thread of their own, while the condition belongs to the main thread.
  struct Progress {
    std::atomic<bool> Held, Synchronised, Reported;
  };
  const auto progress = std::make_shared<Progress>();
  QObject::connect(&window, &QQuickWindow::afterAnimating, [=] { progress->Held = progress->Held || condition(); });
  QObject::connect(&window, &QQuickWindow::afterSynchronizing, [=] { progress->Synchronised = progress->Held.load(); });
  QObject::connect(&window, &QQuickWindow::frameSwapped, [=] {
    if (!progress->Synchronised || progress->Reported.exchange(true)) return;
    std::puts("frame");
    std::fflush(stdout);
  });
}
