// The program as main.cpp puts it together, but saying when the filled hub is on the screen.
// Arguments: the configuration file and, to sign in for the runs that follow, a token.
#include <QGuiApplication>

#include "FirstFrame.h"
#include "main/Application.h"
#include "main/DesktopPlatform.h"
#include "main/MainWindow.h"
#include "shell/home/Home.h"
#include "shell/home/HomePage.h"

int main(int argc, char** argv) {
  const Config config = Config::Load(argv[1]);
  MainWindow::PrepareProcess();
  const QGuiApplication process(argc, argv);
  QGuiApplication::setApplicationVersion("1.0.0");

  DesktopPlatform platform(config);
  if (argc > 2) platform.Credentials.Set("Token", argv[2]);
  const Application application(config, Platform::Of(platform));
  const MainWindow window;
  platform.Desktop.Watch(window.Window());

  UserDataManager::Instance().SetAvatarSet(false);
  ReportFirstFrame(static_cast<QQuickWindow&>(window.Window()), [] {
    const auto* home = Scripts::Homes::Home::Find();
    return home != nullptr && home->GlobalBudget() && UserDataManager::Instance().isAvatarSet();
  });
  return QGuiApplication::exec();
}
