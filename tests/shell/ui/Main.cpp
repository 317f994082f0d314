#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTemporaryDir>

// The controls here draw text, which only a GUI application can measure. The offscreen platform needs no display, and
// the folder of its own keeps it from looking for one of the desktop's.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // A sound server that is named is the only one tried: none unless a test starts one, and none started by itself.
  qputenv("PULSE_SERVER", "unix:" + runtime.filePath("no-sound-server").toUtf8());
  const QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
