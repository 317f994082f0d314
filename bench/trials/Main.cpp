// Runs the trial named as the argument. Alone under a profiler, it shows where a figure comes from.
#include <QGuiApplication>
#include <iostream>
#include <map>

#include "main/MainWindow.h"
#include "support/window/PrivateDesktop.h"
#include "trials/Trials.h"

int main(int argc, char** argv) {
  const std::map<QString, void (*)()> trials{
      {"quiz", PlayQuiz},         {"bare-quiz", WatchQuizInBareWindow}, {"scroll", ScrollRankings},
      {"restarts", RestartShell}, {"fresh-hub", RestOnFreshHub},        {"toured-hub", RestOnTouredHub},
  };
  const auto trial = trials.find(argc == 2 ? argv[1] : "");
  if (trial == trials.end()) {
    std::cerr << "usage: bench_trial NAME\n";
    return EXIT_FAILURE;
  }

  const PrivateDesktop desktop;
  MainWindow::PrepareProcess();
  const QGuiApplication process(argc, argv);
  QGuiApplication::setApplicationVersion("1.0.0");
  // The app still writes its log, and pays for it.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& line) {
    if (type == QtFatalMsg) std::cerr << line.toStdString() << '\n';
  });
  try {
    trial->second();
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
