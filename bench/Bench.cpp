// Measures the figures named as arguments, or all of them.
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "figures/Figure.h"
#include "support/Testing.h"
#include "support/window/PrivateDesktop.h"

int main(int argc, char** argv) {
  // Read before the private desktop is set up, so that it is the bus the bench was started with,
  // whatever PrivateDesktop does to the environment afterwards.
  const QByteArray sessionBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  const PrivateDesktop desktop;
  const QCoreApplication process(argc, argv);

  const std::pair<QString, std::function<Figures()>> measurements[] = {
      {"start", [&] { return MeasureStart(sessionBus); }},
      {"question", MeasureQuestion},
      {"scroll", MeasureScroll},
      {"restarts", MeasureRestarts},
      {"decode", MeasureDecode},
      {"idle", MeasureIdle},
  };

  QJsonArray results;
  std::printf("%-9s %12s %12s %7s %6s\n", "figure", "measured", "baseline", "ratio", "goal");
  for (const auto& [name, measure] : measurements) {
    // Checked before measure() is called, so a figure that was not asked for costs no time. The
    // names are those of the table above: the "memory" row comes from "start" and cannot be asked
    // for by itself.
    if (argc > 1 && !QCoreApplication::arguments().contains(name)) continue;
    for (const Figure& figure : measure()) {
      std::printf("%-9s %9.2f %-2s %9.2f %-2s %7.2f %6.2f%s\n", qPrintable(figure.Name), figure.Measured,
                  qPrintable(figure.Unit), figure.Baseline, qPrintable(figure.Unit), figure.Ratio(), figure.Goal,
                  figure.Ratio() > figure.Goal ? "  missed" : "");
      // Measurements are slow, and the flush shows a row as soon as it is known even when the
      // output goes to a pipe.
      std::fflush(stdout);
      results.append(QJsonObject{{"name", figure.Name}, {"ratio", figure.Ratio()}, {"goal", figure.Goal}});
    }
  }

  QFile file(BuildPath("bench.json"));
  // The exit code tells only whether bench.json was written. A missed goal is marked in the table
  // and can be worked out from the file.
  return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(results).toJson()) > 0 ? EXIT_SUCCESS
                                                                                            : EXIT_FAILURE;
}
