#pragma once

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QWindow>
#include <memory>
#include <vector>

// The window that draws the application's screens. It must end before the application does.
class MainWindow {
 public:
  // What has to be set before the QGuiApplication exists.
  static void PrepareProcess();

  MainWindow();

  QWindow& Window() const;

 private:
  QQmlApplicationEngine _engine;
  std::vector<std::unique_ptr<QQmlComponent>> _compiled;
};
