#pragma once

#include <QQmlApplicationEngine>
#include <QWindow>

// The window that draws the application's screens. It must end before the application does.
class MainWindow {
 public:
  // What has to be set before the QGuiApplication exists.
  static void PrepareProcess();

  MainWindow();

  QWindow& Window() const;

 private:
  QQmlApplicationEngine _engine;
};
