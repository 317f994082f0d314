// Measures the figures named as arguments, or all of them.
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "figures/Figure.h"
#include "main/MainWindow.h"
#include "support/Testing.h"
#include "support/window/PrivateDesktop.h"

int main(int argc, char** argv) {
  const QByteArray sessionBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  const PrivateDesktop desktop;
  MainWindow::PrepareProcess();
  const QGuiApplication process(argc, argv);
  QGuiApplication::setApplicationVersion("1.0.0");

  const std::pair<QString, std::function<Figures()>> measurements[] = {
      {"start", [&] { return MeasureStart(sessionBus); }},
  };

  QJsonArray results;
  std::printf("%-9s %12s %12s %7s %6s\n", "figure", "measured", "baseline", "ratio", "goal");
  for (const auto& [name, measure] : measurements) {
    if (argc > 1 && !QGuiApplication::arguments().contains(name)) continue;
    for (const Figure& figure : measure()) {
      const double ratio = figure.Measured / figure.Baseline;
      std::printf("%-9s %9.2f %-2s %9.2f %-2s %7.2f %6.2f%s\n", qPrintable(figure.Name), figure.Measured,
                  qPrintable(figure.Unit), figure.Baseline, qPrintable(figure.Unit), ratio, figure.Goal,
                  ratio > figure.Goal ? "  missed" : "");
      std::fflush(stdout);
      results.append(QJsonObject{{"name", figure.Name}, {"ratio", ratio}, {"goal", figure.Goal}});
    }
  }

  QFile file(BuildPath("bench.json"));
  return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(results).toJson()) > 0 ? EXIT_SUCCESS
                                                                                            : EXIT_FAILURE;
}
