#pragma once

#include <QQuickWindow>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>

// Acts once the first frame for which the condition held is on the screen, on the thread that drew it.
inline void OnFirstFrame(QQuickWindow& window, const QObject& owner, const std::function<bool()>& condition,
                         const std::function<void()>& action) {
  // Frames may be drawn on a thread of their own, while the condition belongs to the main thread.
  struct Progress {
    std::atomic<bool> Held, Synchronised, Reported;
  };
  const auto progress = std::make_shared<Progress>();
  const auto on = [&](void (QQuickWindow::*step)(), const std::function<void()>& handler) {
    QObject::connect(&window, step, &owner, handler, Qt::DirectConnection);
  };
  on(&QQuickWindow::afterAnimating, [=] { progress->Held = progress->Held || condition(); });
  on(&QQuickWindow::afterSynchronizing, [=] { progress->Synchronised = progress->Held.load(); });
  on(&QQuickWindow::frameSwapped, [=] {
    if (progress->Synchronised && !progress->Reported.exchange(true)) action();
  });
}

// Writes one line at that moment.
inline void ReportFirstFrame(QQuickWindow& window, const std::function<bool()>& condition) {
  OnFirstFrame(window, window, condition, [] {
    std::puts("frame");
    std::fflush(stdout);
  });
}
