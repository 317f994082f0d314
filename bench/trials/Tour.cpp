/*
 * Leads a player through the app and records which views were on the screen. Walk starts a timer
 * whose glances fill _seenViews while the steps wait, and at the end compares that set with the
 * views in the app's resources. The steps depend on their order, since each begins on the screen
 * where the one before it ended.
 */
#include "trials/Tour.h"

#include <QDirIterator>
#include <QQmlContext>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>
#include <iostream>

#include "support/Testing.h"
#include "support/window/Items.h"

Tour::Tour()
    : Driver({{"quizManual", true},
              {"quizQuestionCount", 1},
              {"quizAnswerMs", 60'000},
              {"superChallengeStepped", true},
              {"superChallengeWait", 600'000},
              {"superChallengeTimeout", 50'000},
              {"superChallengeReading", 200},
              {"superChallengePreview", 0},
              {"challengeTimeout", 50'000},
              {"challengePairing", "instant"},
              {"adQuiz", "bakery"},
              {"adQuizPrize", "wheel"},
              {"adQuizSeconds", 60},
              {"surveyQuestions", 1},
              {"auctionRivals", false},
              {"auctionQuestionSeconds", 60},
              {"teamReplySeconds", 3600}}) {
  // The tour draws a page, which the browser engine refuses to root with its sandbox.
  Options = {"--no-sandbox"};
}

void Tour::Walk() {
  Launch();
  QTimer glances;
  // The timer fires only while a step lets the event loop run, so a view that comes and goes
  // between two waits needs a NoteViews call of its own.
  glances.callOnTimeout([this] { NoteViews(); });
  glances.start(50ms);

  Register();
  SignIn();
  VisitShell();
  PlayVideoQuiz();
  PlayLiveQuiz();
  PlaySuperChallenge();
  PlayChallenge();
  VisitAuctions();
  VisitShop();
  VisitTeams();
  VisitProfile();
  // A missed view is only named; the walk does not fail for it.
  for (const QString& view : MissedViews()) std::cerr << "The tour did not open " << view << '\n';
}

void Tour::TapEach(const QStringList& paths) {
  for (const QString& path : paths) {
    Tap(path);
    // The next tap may close what this one opened sooner than the glances come.
    NoteViews();
  }
}

void Tour::AwaitRoom(const QString& prefix) {
  // The filter keeps names that contain the prefix, so the rest of the room's name need not be
  // known.
  Await(prefix, [&] { return !Server.Rooms().filter(prefix).isEmpty(); });
}

void Tour::NoteViews() {
  for (const QQuickItem* item : ShownItems(*Window().contentItem())) {
    // A loader tells which file it was given, and the context below tells which file an item was
    // made in. The colon turns a path such as /qml/Tovrik/A.qml into the resource name that
    // MissedViews looks up.
    if (item->inherits("QQuickLoader")) _seenViews += ':' + item->property("source").toUrl().path();
    if (const QQmlContext* context = qmlContext(item)) _seenViews += ':' + context->baseUrl().path();
  }
}

QStringList Tour::MissedViews() const {
  // Of the files named *View.qml, only those with a required property called exactly page count as
  // screens: "required property Item page" matches, "required property int pageCount" does not.
  const QRegularExpression takesScreen(R"(required property \w+ page\b)");
  QStringList missed;
  for (QDirIterator views(":/qml/Tovrik", {"*View.qml"}, QDir::Files, QDirIterator::Subdirectories); views.hasNext();) {
    QFile view(views.next());
    view.open(QIODevice::ReadOnly);
    if (QString(view.readAll()).contains(takesScreen) && !_seenViews.contains(view.fileName())) {
      missed += view.fileName();
    }
  }
  return missed;
}
