/*
 * Starts the bare window and the app's hub as processes of their own, and measures how long each
 * takes to its first output and how much memory it holds three seconds later. MeasureStart points
 * the hub at a local server through a temporary configuration file, then alternates the two
 * programs.
 */
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTemporaryFile>
#include <QThread>

#include "Usage.h"
#include "figures/Figure.h"
#include "support/DevServer.h"
#include "support/Testing.h"

namespace {

constexpr int kRuns = 9;

struct Runs {
  void Add(const QString& program, const QStringList& arguments, const QByteArray& sessionBus) {
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", sessionBus);
    process.setProcessEnvironment(environment);
    QElapsedTimer sinceStart;
    sinceStart.start();
    process.start(BuildPath("bench/" + program), arguments);
    // The first output ends the measurement, as both programs print a line once their frame is on
    // the screen. The wait also fails if the program ends early or stays silent for 30 seconds,
    // Qt's default.
    if (!process.waitForReadyRead()) throw std::runtime_error("No frame:\n" + process.readAllStandardError());
    Milliseconds.push_back(static_cast<double>(sinceStart.nsecsElapsed()) / 1e6);
    // Whatever was put off until after the first frame counts too.
    QThread::sleep(3);
    // Has to come before the kill, since it reads the status of a living process.
    Megabytes.push_back(ResidentMegabytes(process.processId()));
    process.kill();
    process.waitForFinished();
  }

  std::vector<double> Milliseconds;
  std::vector<double> Megabytes;
};

}  // namespace

Figures MeasureStart(const QByteArray& sessionBus) {
  const DevServer server;
  const Config settings = server.AppConfig();
  QTemporaryFile config;
  config.open();
  config.write(QJsonDocument({{"ENV", "DEV"},
                              {"ApiUrl", settings.ApiUrl},
                              {"client_id", settings.client_id},
                              {"client_secret", settings.client_secret}})
                   .toJson());
  // Closing writes out what is still buffered, so that the hub can read it. The file itself stays
  // until config is destroyed, after the last run.
  config.close();

  // The results of these two runs are dropped. They warm the disk cache, and the hub's run stores
  // the token, which the timed runs below are not given.
  Runs().Add("bench_bare", {}, sessionBus);
  Runs().Add("bench_hub", {config.fileName(), server.TokenFor("medena_mila")}, sessionBus);
  Runs bare;
  Runs hub;
  for (int run = 0; run < kRuns; ++run) {
    bare.Add("bench_bare", {}, sessionBus);
    hub.Add("bench_hub", {config.fileName()}, sessionBus);
  }
  return {{"start", Median(hub.Milliseconds), Median(bare.Milliseconds), "ms", 2.0},
          {"memory", Median(hub.Megabytes), Median(bare.Megabytes), "MB", 1.5}};
}
