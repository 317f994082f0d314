#include <sys/stat.h>

#include <QTemporaryDir>

#include "platform/Preferences.h"
#include "support/LogCapture.h"
#include "support/Testing.h"

namespace {

// When the file was last written, to the nanosecond.
std::pair<time_t, long> WrittenAt(const QString& path) {
  struct stat status {};
  if (::stat(path.toLocal8Bit().constData(), &status) != 0) return {};
  return {status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

}  // namespace

// Each store ends before the file is looked at, since it writes on a thread of its own.
TEST(Preferences, WritesOnlyWhatChangesAndKeepsItForTheNextProcess) {
  const QTemporaryDir folder;
  const QString file = folder.filePath("preferences.ini");
  {
    Preferences preferences(file);
    preferences.Set("did_set_avatar", 1);
    preferences.Set("name", "medena_mila");
    EXPECT_EQ(preferences.GetInt("did_set_avatar"), 1);
  }
  const auto saved = WrittenAt(file);
  ASSERT_NE(saved.first, 0);
  {
    Preferences preferences(file);
    preferences.Set("did_set_avatar", 1);
    preferences.Set("name", "medena_mila");
  }
  EXPECT_EQ(WrittenAt(file), saved);
  {
    Preferences preferences(file);
    preferences.Set("did_set_avatar", 0);
    EXPECT_EQ(preferences.Increment("count"), 1);
    EXPECT_EQ(preferences.Increment("count"), 2);
    EXPECT_EQ(preferences.GetString("name"), "medena_mila");
  }
  EXPECT_NE(WrittenAt(file), saved);
  {
    const Preferences next(file);
    EXPECT_EQ(next.GetInt("did_set_avatar", 7), 0);
    EXPECT_EQ(next.GetString("name"), "medena_mila");
    EXPECT_EQ(next.GetInt("count"), 2);
  }
  {
    Preferences preferences(file);
    preferences.DeleteAll();
    EXPECT_FALSE(preferences.HasKey("name"));
    preferences.Set("count", 5);
  }
  const Preferences cleared(file);
  EXPECT_FALSE(cleared.HasKey("name"));
  EXPECT_EQ(cleared.GetInt("count"), 5);
}

// A folder that cannot hold the file (here a file stands in its place) keeps the choices in memory and says so once.
TEST(Preferences, SaysOnceThatItCannotKeepItsChoices) {
  const QTemporaryDir folder;
  QFile blocker(folder.filePath("tovrik"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const LogCapture log;
  {
    Preferences preferences(folder.filePath("tovrik/tovrik.ini"));
    preferences.Set("bg_music", 0);
    preferences.Set("sound_fx", 0);
    EXPECT_EQ(preferences.GetInt("bg_music", 1), 0);
  }
  EXPECT_EQ(log.Lines().filter("Preferences could not be saved").size(), 1) << log.Lines().join('\n').toStdString();
}
