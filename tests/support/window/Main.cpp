/*
 * Runs the window tests on a private desktop, which has to be set up before Qt reads the
 * environment.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "main/MainWindow.h"
#include "support/window/PrivateDesktop.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  const PrivateDesktop desktop;

  MainWindow::PrepareProcess();
  const QGuiApplication process(argc, argv);
  QGuiApplication::setApplicationVersion("1.0.0");
  return RUN_ALL_TESTS();
}
