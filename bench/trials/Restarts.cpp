/*
 * Restarts the shell 200 times in one process and reports the resident memory after each, so that
 * a steady growth shows.
 */
#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>

#include "Usage.h"
#include "shell/app/App.h"
#include "support/window/Driver.h"
#include "trials/Trials.h"

void RestartShell() {
  Driver app;
  app.Launch("medena_mila");
  std::vector<double> megabytes;
  while (megabytes.size() < 200) {
    // Turns null when the old hive is deleted, so the wait below cannot be met by the hub that is
    // on its way out.
    const QPointer hive = &app.See("Hive");
    App::Restart();
    app.Await("a new hub", [&] { return hive.isNull() && app.CountOf("Hive") > 0; });
    AwaitFrame(app.Window());
    megabytes.push_back(ResidentMegabytes(QCoreApplication::applicationPid()));
  }
  Report(megabytes);
}
