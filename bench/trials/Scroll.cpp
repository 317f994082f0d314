/*
 * Scrolls a ranking of 10,000 rows and one of 100 in the running app, and reports the processor
 * time per frame of each pass, the long list first. ScrollRankings replaces the server's answers
 * before the launch. TimeFrames then opens a tab, waits for its rows, jumps to the place of the
 * pass and moves on frame by frame.
 */
#include <QCoreApplication>
#include <QQuickItem>

#include "Ranking.h"
#include "Usage.h"
#include "support/window/Driver.h"
#include "trials/Trials.h"

namespace {

constexpr int kPasses = 7;
constexpr int kFrames = 80;
// A brisk flick, which brings in a new row with every other frame.
constexpr int kPixelsPerFrame = 36;

// The passes start at places spread over the whole list.
double TimeFrames(Driver& app, const QString& tab, int rowCount, int pass) {
  app.Tap(tab);
  QQuickItem& list = app.See("List");
  // The first three stand on the podium.
  app.Await("the rows", [&] { return list.property("count").toInt() == rowCount - 3; });
  // Stops 60 rows short of the end, as 80 frames pass about 40 rows. With 100 rows the passes
  // start at 0, 6, 13, 20, 26, 33 and 40.
  const int firstRow = (rowCount - 60) * pass / (kPasses - 1);
  QMetaObject::invokeMethod(&list, "positionViewAtIndex", Q_ARG(int, firstRow), Q_ARG(int, 0));
  Rest(300ms);

  // Idle waiting for a frame uses no processor time, so this counts the work alone, on the drawing
  // thread too.
  const double before = CpuMilliseconds(QCoreApplication::applicationPid());
  for (int frame = 0; frame < kFrames; ++frame) {
    list.setProperty("contentY", list.property("contentY").toReal() + kPixelsPerFrame);
    AwaitFrame(app.Window());
  }
  return (CpuMilliseconds(QCoreApplication::applicationPid()) - before) / kFrames;
}

}  // namespace

void ScrollRankings() {
  Driver app;
  app.Server.Answer("GET /trivia-quizzes/rankings/week", RankingOf(100, app.Server));
  app.Server.Answer("GET /trivia-quizzes/rankings/all-time", RankingOf(10'000, app.Server));
  app.Launch("medena_mila");
  app.Tap("Nav_QUIZ");
  app.TapText("Rang-lista kviza");

  std::vector<double> longList;
  std::vector<double> shortList;
  for (int pass = 0; pass < kPasses; ++pass) {
    longList.push_back(TimeFrames(app, "AllTimeToggle", 10'000, pass));
    shortList.push_back(TimeFrames(app, "ThisWeekToggle", 100, pass));
  }
  Report(longList);
  Report(shortList);
}
