/*
 * Starts the app under the conditions that decide how far it gets: updates, unaccepted terms, web
 * pages with and without root, a server that is down, slow or failing, and restarts. A restart is
 * recognised by one more GET /apps/config, the request that a start makes. OpenEachPage and
 * OpenGallery launch the app themselves, so a test calls them instead of launching first. The test
 * of the ordinary user runs another test of this program again in a child process.
 */
#include <unistd.h>

#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "shell/app/App.h"
#include "shell/device/WebView.h"
#include "support/window/Journey.h"

struct StartUpJourney : Journey {
  // How far the screen is in, from 0 to 1.
  double PresenceOf(const QObject& screen) const {
    // Walks the visual tree level by level: the front item is taken and its children join the end.
    // The item whose screen property points at the given object holds the presence. The result is
    // -1 when there is none, which cannot be mistaken for a closed screen at 0.
    QList<QQuickItem*> items{Window().contentItem()};
    while (!items.isEmpty()) {
      const QQuickItem* item = items.takeFirst();
      if (item->property("screen").value<QObject*>() == &screen) return item->property("presence").toDouble();
      items += item->childItems();
    }
    return -1;
  }

  void ExpectRestartBy(const std::function<void()>& cause) {
    // Counted before the cause, because a quick restart may have sent its request by the time the
    // wait begins.
    const int starts = Server.Count("GET /apps/config");
    cause();
    Await("a restart", [&] { return Server.Count("GET /apps/config") > starts; });
  }

  // The terms, then an auction's rules. Back returns each time to where the page was opened.
  void OpenEachPage(const std::function<void()>& seePage) {
    // Must come before the launch: the terms popup, and the link in it, appear for a user who has
    // not accepted yet.
    Server.PatchUser("medena_mila", {{"termsAccepted", false}});
    Launch("medena_mila");
    Tap("TermsLink");
    seePage();
    Press(Qt::Key_Escape);
    Tap("TermsPrivacyPopup/Confirm");
    See("Home");
    Tap("Nav_SHOP");
    Tap("Data-0/Info");
    seePage();
    Press(Qt::Key_Escape);
    Tap("Data-0/View");
    See("Item/Bid");
  }

  // The avatar's file dialog, open over the hub.
  QObject& OpenGallery() {
    LaunchToHub();
    Tap("UserProfileImage");
    Tap("upload_avatar");
    auto* gallery = Window().findChild<QObject*>("Gallery");
    // An ASSERT macro returns without a value, so it cannot be used in a function that returns a
    // reference. The exception fails the test instead.
    if (gallery == nullptr) throw std::runtime_error("The gallery was not made");
    Await("the gallery", [&] { return gallery->property("visible").toBool(); });
    return *gallery;
  }
};

TEST_F(StartUpJourney, AMandatoryUpdateGoesNoFurther) {
  Server.PatchConfig({{"update", "mandatory"}});
  Launch("medena_mila");
  Tap("Popup_app_update/OneButton");
  Screenshot("start-update-mandatory");
  EXPECT_EQ(OpenedUrls(), QStringList{Server.Url() + "/get-app"});
  // No request for the user shows that the start went no further than the popup, even after its
  // button was tapped.
  EXPECT_EQ(Server.Count("GET /users/me"), 0);
}

TEST_F(StartUpJourney, AnOptionalUpdateThenTheTermsInTheWebViewThenTheHub) {
  Options = {"--no-sandbox"};
  Server.PatchConfig({{"update", "optional"}});
  Server.PatchUser("medena_mila", {{"termsAccepted", false}});
  Launch("medena_mila");
  See("Popup_app_update");
  Screenshot("start-update-optional");
  Tap("BottomButton");

  See("TermsPrivacyPopup");
  Screenshot("start-terms");
  Tap("TermsLink");
  // The first page gets a longer wait, as the web engine has to start as well. The second one
  // below makes do with the default.
  SeeText("WebView", "Tovrik portal", 90s);
  Screenshot("web-view");
  EXPECT_EQ(Server.Value("GET /pages/terms", "app"), "true");
  // It comes and goes without a transition.
  Press(Qt::Key_Escape);
  // Read right after the key without waiting, so a transition would be caught here at a value
  // between 0 and 1.
  EXPECT_EQ(PresenceOf(WebView::Instance()), 0);
  Settle();
  WebView::Instance().Open(Server.Url() + "/pages/terms");
  EXPECT_EQ(PresenceOf(WebView::Instance()), 1);
  SeeText("WebView", "Tovrik portal");
  Press(Qt::Key_Escape);

  Tap("TermsPrivacyPopup/Confirm");
  See("Home");
  EXPECT_TRUE(Server.User("medena_mila")["termsAccepted"].toBool());
}

// Root is told in the page's place why it does not open, and how to start the app so that it does.
TEST_F(StartUpJourney, WithoutTheOptionOnlyRootIsToldWhyPagesDoNotOpen) {
  int pages = 0;
  OpenEachPage([&] {
    if (geteuid() != 0) {
      SeeText("WebView", "Tovrik portal", 90s);
      return;
    }
    SeeText("WebRefusal", "--no-sandbox");
    // The counter is 0 on the first page alone, so the second does not take the same screenshot
    // again.
    if (pages++ == 0) Screenshot("web-view-refused");
  });
}

// The same journey as nobody, in a process, with a display and a home of its own.
TEST(StartUpJourneyOfAnOrdinaryUser, PagesOpenWithoutTheOption) {
  if (geteuid() != 0) GTEST_SKIP() << "The journey runs as an ordinary user already.";
  // Clearing the groups matters as much as the two ids, since the child would otherwise keep the
  // access of root's supplementary groups. The check below also skips the test when setpriv cannot
  // be started, because execute then returns a negative number.
  const QStringList asNobody{"--reuid=65534", "--regid=65534", "--clear-groups"};
  // A checkout in a folder that only root may enter, such as root's home, cannot be run by anyone else.
  if (QProcess::execute("setpriv", asNobody + QStringList{"test", "-x", QCoreApplication::applicationFilePath()}) != 0)
    GTEST_SKIP() << "nobody cannot reach " << QCoreApplication::applicationFilePath().toStdString();
  const QTemporaryDir home;
  // Root has just made this folder, so nobody could not write to it without becoming its owner.
  ASSERT_EQ(chown(home.path().toLocal8Bit().constData(), 65534, 65534), 0);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", home.path());
  QProcess journey;
  journey.setProcessEnvironment(environment);
  journey.setProcessChannelMode(QProcess::MergedChannels);
  journey.start(
      "setpriv",
      asNobody + QStringList{QCoreApplication::applicationFilePath(),
                             "--gtest_filter=StartUpJourney.WithoutTheOptionOnlyRootIsToldWhyPagesDoNotOpen"});
  // Four minutes leave room for the child's two page waits of 90 seconds each; the default of
  // waitForFinished is 30 seconds.
  ASSERT_TRUE(journey.waitForFinished(240'000));
  const QString output = journey.readAll();
  // An exit code of 0 is not enough: a skipped test, or a filter that matches nothing, gives it
  // too. The line with 1 test proves that the journey ran and passed.
  EXPECT_TRUE(journey.exitStatus() == QProcess::NormalExit && journey.exitCode() == 0 &&
              output.contains("[  PASSED  ] 1 test."))
      << output.toStdString();
}

TEST_F(StartUpJourney, TheServerIsUnreachableAndThenBack) {
  Server.Drop("GET /apps/config");
  Launch("medena_mila");
  See("ConnectionErrorPopup");
  Screenshot("start-offline");
  Server.ClearFaults();
  Tap("Reload");
  See("Home");
}

TEST_F(StartUpJourney, TheSplashShowsItsSpinnerWhenTheServerIsSlow) {
  Server.Hold("GET /apps/config");
  Launch("medena_mila");
  See("Splash/SpinnerDots");
  Screenshot("start-slow");
  Server.ClearFaults();
  See("Home");
}

TEST_F(StartUpJourney, EachWayOfRestartingEndsOnAWorkingScreen) {
  // Has no count, so the restart from the popup meets the same error again. It lasts until
  // ClearFaults.
  Server.Fail("GET /apps/config", 500);
  Launch("medena_mila");
  See("Popup_api_error");
  Screenshot("start-error");
  ExpectRestartBy([&] { Tap("OneButton"); });

  See("Popup_api_error");
  Server.ClearFaults();
  ExpectRestartBy([&] { SendToBackground(10ms); });
  See("Home");

  // The stay of 10ms above restarts the app from its error popup. From the working hub the test
  // stays away for 4200ms.
  ExpectRestartBy([&] { SendToBackground(4200ms); });
  See("Home");

  Server.Fail("GET /trivia-quizzes/available", 503, 1);
  Server.Fail("GET /super-challenges/available", 404);
  Tap("Nav_QUIZ");
  See("Popup_api_error");
  Screenshot("start-maintenance");
  ExpectRestartBy([&] { Tap("OneButton"); });
  See("HomePage");

  Server.Fail("GET /trivia-quizzes/available", 404);
  Tap("Nav_QUIZ");
  // Revoked while the games page is open, so it is the next change of tab that runs into it. The
  // restart that follows must not end on the hub.
  Server.RevokeTokens();
  Tap("Nav_VIDEO");
  See("Popup_connection_error");
  Screenshot("start-signed-out");
  ExpectRestartBy([&] { Tap("OneButton"); });
  SeeNo("Home");
}

TEST_F(StartUpJourney, ARestartClosesTheGalleryThatTheHubOpened) {
  QObject* gallery = &OpenGallery();
  // What a run of the dialog before this one says late leaves this one open, and its pick waiting.
  QMetaObject::invokeMethod(gallery, "rejected");
  ASSERT_TRUE(gallery->property("visible").toBool());
  ExpectRestartBy([] { App::Restart(); });
  See("Home");
  // The pointer is the one taken before the restart, so the dialog must outlive it and be closed
  // rather than replaced.
  EXPECT_FALSE(gallery->property("visible").toBool());
}

TEST_F(StartUpJourney, EscapeClosesTheGalleryAndNothingBeneathIt) {
  const QObject& gallery = OpenGallery();
  Press(Qt::Key_Escape);
  Await("the gallery to close", [&] { return !gallery.property("visible").toBool(); });
  // Gives a popup that opens late the time to appear; checked at once, its absence would prove
  // little.
  Settle();
  SeeNo("Popup_exit_game_popup");
  // The next Escape is the app's again.
  Press(Qt::Key_Escape);
  See("Popup_exit_game_popup");
}
