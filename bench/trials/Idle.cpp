#include <unistd.h>

#include <QSocketNotifier>

#include "platform/Preferences.h"
#include "trials/Tour.h"
#include "trials/Trials.h"

namespace {

void RestOnHub(Driver& app) {
  // The paw that guides a newcomer never stands still, and beside it nothing else would show.
  Preferences::Instance().Set("adquiz_play_count", 100);
  app.Tap("Nav_QUIZ");
  app.Tap("Nav_VIDEO");
  app.See("Hive");
  app.SeeNo("TutorialPointer");
  // Until the meter and the hive have fallen to their levels.
  Rest(4s);
  Report({});

  QEventLoop loop;
  const QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

void RestOnFreshHub() {
  Tour app;
  app.Launch("medena_mila");
  RestOnHub(app);
}

void RestOnTouredHub() {
  Tour app;
  app.Walk();
  RestOnHub(app);
}
