#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // A sound server that is named is the only one tried: none unless a test starts one, and none started by itself.
  const QTemporaryDir folder;
  qputenv("PULSE_SERVER", "unix:" + folder.filePath("no-sound-server").toUtf8());
  const QCoreApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
