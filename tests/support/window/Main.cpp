#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "main/MainWindow.h"
#include "support/window/VirtualDisplay.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  // Nothing of the developer's own desktop is read or touched: not its files, keyring or speakers.
  const QTemporaryDir home;
  for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
    qputenv(folder, home.path().toUtf8());
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  const VirtualDisplay display;

  MainWindow::PrepareProcess();
  const QGuiApplication process(argc, argv);
  QGuiApplication::setApplicationVersion("1.0.0");
  return RUN_ALL_TESTS();
}
