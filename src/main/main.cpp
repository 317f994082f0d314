#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <iostream>

#include "main/Application.h"
#include "main/DesktopPlatform.h"
#include "main/MainWindow.h"

namespace {

// Read before anything needs a display, so that a bad file is reported as just that.
std::optional<Config> ConfigFrom(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addOption({"config", "The configuration file.", "FILE"});
  if (!parser.parse(arguments) || !parser.isSet("config")) {
    std::cerr << "usage: tovrik --config FILE\n";
    return std::nullopt;
  }
  try {
    return Config::Load(parser.value("config"));
  } catch (const Config::Invalid& invalid) {
    std::cerr << "tovrik: " << parser.value("config").toStdString() << ": " << invalid.what() << '\n';
    return std::nullopt;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const auto config = ConfigFrom(QStringList(argv, argv + argc));
  if (!config) return EXIT_FAILURE;

  MainWindow::PrepareProcess();
  const QGuiApplication process(argc, argv);
  QGuiApplication::setApplicationVersion(TOVRIK_VERSION);
  QGuiApplication::setWindowIcon(QIcon(":/images/logo.svg"));

  DesktopPlatform platform(*config);
  const Application application(*config, Platform::Of(platform));
  const MainWindow window;
  platform.Desktop.Watch(window.Window());
  return QGuiApplication::exec();
}
