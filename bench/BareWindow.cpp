// The baseline: a Qt Quick window of the app's size with one button.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include "FirstFrame.h"

int main(int argc, char** argv) {
  const QGuiApplication process(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData(R"(import QtQuick
                     import QtQuick.Controls.Basic
                     Window { width: 390; height: 844; visible: true; Button { text: "OK" } })");
  ReportFirstFrame(*qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst()), [] { return true; });
  return QGuiApplication::exec();
}
