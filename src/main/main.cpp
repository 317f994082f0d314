/*
 * Starts the desktop app in a fixed order: arguments, configuration, process settings, platform,
 * application, window. Each step relies on the ones before it, and a bad argument or file ends the
 * run before a display is needed.
 */
#include <QGuiApplication>
#include <QIcon>
#include <iostream>

#include "main/Application.h"
#include "main/CommandLine.h"
#include "main/DesktopPlatform.h"
#include "main/MainWindow.h"

namespace {

// Read before anything needs a display, so that a bad file is reported as just that.
std::optional<Config> ConfigFrom(const QString& file) {
  try {
    return Config::Load(file);
  } catch (const Config::Invalid& invalid) {
    std::cerr << "tovrik: " << file.toStdString() << ": " << invalid.what() << '\n';
    return std::nullopt;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The program's name stays in the list, as the parser skips the first element.
  const auto options = CommandLine::Parse(QStringList(argv, argv + argc));
  if (!options || options->ConfigFile.isEmpty()) {
    std::cerr << CommandLine::kUsage << '\n';
    return EXIT_FAILURE;
  }
  const auto config = ConfigFrom(options->ConfigFile);
  // ConfigFrom has already printed the reason.
  if (!config) return EXIT_FAILURE;
  options->Apply();

  MainWindow::PrepareProcess();
  const QGuiApplication process(argc, argv);
  QGuiApplication::setApplicationVersion(TOVRIK_VERSION);
  QGuiApplication::setWindowIcon(QIcon(":/images/logo.svg"));

  // Destroyed in reverse order: the window, then the application, then the platform it refers to.
  DesktopPlatform platform(*config);
  const Application application(*config, Platform::Of(platform));
  const MainWindow window;
  platform.Desktop.Watch(window.Window());
  return QGuiApplication::exec();
}
