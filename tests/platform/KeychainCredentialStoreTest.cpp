/*
 * Tests the credential store across real process ends. Each test runs twice over: without STEP it
 * only calls RunSteps, which starts the same test binary again for every step of a shell script,
 * and with STEP set it does that step's work on the store. The steps share one temporary home, so
 * what one leaves behind the next one finds.
 */
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/desktop/KeychainCredentialStore.h"
#include "support/LogCapture.h"
#include "support/Testing.h"

namespace {

constexpr auto kSecret = "s3cr3t-č";

// Runs a script in a home of its own. In it, `run STEP` starts the current test again as a new process, which finds the
// word in Step(). Afterwards no file may hold the secret in the clear.
void RunSteps(const QString& launcher, const QString& script) {
  const QTemporaryDir home;
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  // sh takes the word after its script as $0, here the path of this test program, and the filter
  // picks the current test alone.
  const QString run =
      QString(R"(run() { STEP=$1 "$0" --gtest_filter=%1.%2; })").arg(test.test_suite_name(), test.name());
  // env -i drops the inherited environment, so the steps see the temporary home and not the user's
  // own session.
  QStringList command{"-i", "PATH=" + qEnvironmentVariable("PATH"), "LANG=C.UTF-8", "HOME=" + home.path(),
                      "XDG_RUNTIME_DIR=" + home.path()};
  // The launcher may be a program or a NAME=value pair, since env accepts either in this place.
  // With -e the script stops at the first step that fails.
  command << launcher << "sh"
          << "-ec" << run + '\n' + script << QCoreApplication::applicationFilePath();
  EXPECT_EQ(QProcess::execute("env", command), 0);
  // grep returns 1 when nothing matches, 0 for a match and 2 for an error, so 1 also shows that
  // the search itself worked.
  EXPECT_EQ(QProcess::execute("grep", {"-r", "s3cr3t", home.path()}), 1);
}

QString Step() { return qEnvironmentVariable("STEP"); }

void Prepare(CredentialStore& store) {
  bool isReady = false;
  store.Prepare([&] { isReady = true; });
  EXPECT_FALSE(isReady);
  ASSERT_TRUE(WaitUntil([&] { return isReady; }));
}

TEST(KeychainCredentialStore, KeepsOneEntryForEachServerAndFinishesItsWorkBeforeExit) {
  if (Step().isEmpty()) {
    return RunSteps("dbus-run-session", R"(printf password | gnome-keyring-daemon --unlock --components=secrets
                                           run save; run other-server; run remove; run gone; run twice)");
  }
  if (Step() == "twice") {
    // A store's work outlasts it, and the next store of the process finds it.
    auto first = std::make_unique<KeychainCredentialStore>(Config{.ApiUrl = "https://a.test"});
    first->Set("Token", kSecret);
    first.reset();
    KeychainCredentialStore second({.ApiUrl = "https://a.test"});
    Prepare(second);
    EXPECT_EQ(second.Get("Token"), kSecret);
    return second.Remove("Token");
  }
  KeychainCredentialStore store({.ApiUrl = Step() == "other-server" ? "https://b.test" : "https://a.test"});
  if (Step() == "save") {
    store.Set("Token", "first");
    store.Remove("Token");
    // Nothing waits for these three calls: they must take effect in order, and before the process
    // ends, for the "remove" step to find kSecret.
    return store.Set("Token", kSecret);
  }
  Prepare(store);
  // "other-server" must find nothing, and its Remove below must leave the entry of a.test alone.
  // "remove" then still reads the secret and deletes it, and "gone" finds it deleted.
  EXPECT_EQ(store.Get("Token"), Step() == "remove" ? kSecret : "");
  store.Remove("Token");
}

TEST(KeychainCredentialStore, WithoutAKeyringWarnsOnceAndRemembersOnlyWhileItLives) {
  if (Step().isEmpty()) return RunSteps("DBUS_SESSION_BUS_ADDRESS=disabled:", "run once; run again");
  const LogCapture log;
  {
    KeychainCredentialStore store({.ApiUrl = "https://a.test"});
    Prepare(store);
    EXPECT_TRUE(store.Get("Token").isNull());
    store.Set("Token", kSecret);
    // Preparing again must neither lose the value held in memory nor warn a second time. The
    // "again" step repeats all this in a new process and must start with a null token.
    Prepare(store);
    EXPECT_EQ(store.Get("Token"), kSecret);
  }
  EXPECT_THAT(log.Lines(), testing::SizeIs(1));
  EXPECT_TRUE(log.Has("memory only"));
}

}  // namespace
