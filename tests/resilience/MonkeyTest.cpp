#include <QJsonDocument>
#include <QQuickWindow>
#include <QTest>
#include <deque>
#include <iostream>
#include <random>

#include "shell/app/SceneLoader.h"
#include "shell/home/Home.h"
#include "shell/ui/ConnectionErrorPopup.h"
#include "shell/ui/LoaderPopup.h"
#include "shell/ui/Popup.h"
#include "shell/ui/ScreenStack.h"
#include "support/window/Items.h"
#include "support/window/Journey.h"

// Taps at random through the whole app while the local server misbehaves, and checks now and then that, once the
// server is well, no overlay or lock stays and the hub can be reached and used.
//
// TOVRIK_MONKEY_SEED repeats a run (the seed is printed first), TOVRIK_MONKEY_ACTIONS sets its length, and
// TOVRIK_MONKEY_TRACE prints every action.

namespace {

constexpr int kActionsByDefault = 600;
constexpr int kActionsBetweenChecks = 300;
const QString kPlayer = "medena_mila";
const bool kTrace = qEnvironmentVariableIsSet("TOVRIK_MONKEY_TRACE");

// What a player might type, and what a player should not be able to break anything with.
const QStringList kTyped{"641234567",
                         "601111111",
                         "",
                         "a",
                         "0",
                         "-1",
                         "99999999999999999999",
                         "<b>bold</b>",
                         "&lt;a&gt;",
                         "čćžšđ",
                         "😀",
                         "  ",
                         QString(300, 'x'),
                         "medena_mila"};

// What leads back, in the order that a player would try it.
const QStringList kWaysBack{"Reload",    "Back",    "Close", "Cancel", "BottomButton",
                            "OneButton", "Confirm", "Ok",    "Done",   "NotNow"};

bool IsTappable(const QQuickItem& item) {
  for (const char* type : {"QQuickAbstractButton", "QQuickMouseArea", "QQuickTextInput", "QQuickTextEdit",
                           "QQuickComboBox", "QQuickSlider"}) {
    if (item.inherits(type)) return item.isEnabled() && item.width() > 0 && item.height() > 0;
  }
  return false;
}

std::uint64_t SeedOfRun() {
  const QByteArray set = qgetenv("TOVRIK_MONKEY_SEED");
  return set.isEmpty() ? std::random_device()() : set.toULongLong();
}

int ActionsOfRun() {
  const QByteArray set = qgetenv("TOVRIK_MONKEY_ACTIONS");
  return set.isEmpty() ? kActionsByDefault : set.toInt();
}

}  // namespace

class Monkey : public Journey {
 protected:
  Monkey()
      : Journey({{"quizManual", true},
                 {"superChallengeStepped", true},
                 {"challengePairing", "instant"},
                 {"auctionQuestionSeconds", 20},
                 {"teamReplySeconds", 2},
                 {"supportReplySeconds", 2}}) {}

  void Run(int actions) {
    LaunchToHub(kPlayer);
    Sicken(0.2);
    for (int done = 1; done <= actions; ++done) {
      Act();
      if (done % kActionsBetweenChecks != 0 && done != actions) continue;
      CheckRecovery();
      std::cerr << "Monkey: " << done << " actions, and all is well\n";
    }
  }

  std::uint64_t Seed = SeedOfRun();
  std::mt19937_64 Random{Seed};
  std::deque<QString> Recent;

 private:
  int Draw(int below) { return std::uniform_int_distribution(0, below - 1)(Random); }
  template <class List>
  const auto& Pick(const List& list) {
    return list.at(Draw(static_cast<int>(list.size())));
  }

  void Note(const QString& action) {
    if (kTrace) std::cerr << "Monkey: " << action.toStdString() << '\n';
    Recent.push_back(action);
    if (Recent.size() > 40) Recent.pop_front();
  }

  QQuickItem& Root() const { return *Window().contentItem(); }

  void Act() {
    const int roll = Draw(1000);
    if (roll < 700) {
      TapSomething();
    } else if (roll < 780) {
      Note("back");
      Press(Qt::Key_Escape);
    } else if (roll < 830) {
      Scroll();
    } else if (roll < 900) {
      Sicken(std::array{0.0, 0.05, 0.2, 0.5}[Draw(4)]);
    } else if (roll < 955) {
      StirServer();
    } else if (roll < 965) {
      Note("drop the channel");
      Server.DropSockets();
    } else if (roll < 972) {
      Note("expire the tokens");
      Server.ExpireTokens();
    } else if (roll < 975) {
      Note("revoke the tokens");
      Server.RevokeTokens();
    } else if (roll < 980) {
      _refusing = !_refusing;
      Note(QString("channel refuses: %1").arg(_refusing));
      Server.Control("tuneSockets", {{"refuse", _refusing}});
    } else if (roll < 988) {
      // Past four seconds the hub starts anew.
      const auto span = std::chrono::milliseconds(Draw(5) == 0 ? 4500 : 50 + Draw(450));
      Note(QString("background for %1 ms").arg(span.count()));
      SendToBackground(span);
    } else if (roll < 994) {
      const QString user = Pick(QStringList{kPlayer, kPlayer, "brzi_bojan", ""});
      Note("restart the app as " + user);
      Launch(user);
    } else if (roll < 997) {
      Note("restart the server");
      Server.Restart();
      Sicken(_rate);
      _refusing = false;
    } else {
      const int ms = 200 + Draw(2000);
      Note(QString("wait %1 ms").arg(ms));
      QTest::qWait(ms);
    }
    QTest::qWait(5 + Draw(30));
  }

  void TapSomething() {
    QList<QQuickItem*> items = FindItems(Root(), "*");
    items.removeIf([](const QQuickItem* item) { return !IsTappable(*item); });
    if (items.isEmpty()) {
      Note("nothing to tap");
      return;
    }
    QQuickItem& item = *Pick(items);
    ScrollIntoView(item);
    const QPoint point = CentreOf(item);
    if (!QRect({}, Window().size()).contains(point)) return Note("out of sight: " + item.objectName());
    const bool isInput = item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
    Note(QString("tap %1 (%2) at %3,%4")
             .arg(item.objectName(), item.metaObject()->className())
             .arg(point.x())
             .arg(point.y()));
    if (Draw(100) == 0) {
      QTest::mousePress(&Window(), Qt::LeftButton, {}, point);
      QTest::qWait(850);
      QTest::mouseRelease(&Window(), Qt::LeftButton, {}, point);
    } else {
      QTest::mouseClick(&Window(), Qt::LeftButton, {}, point);
    }
    if (isInput) {
      const QString text = Pick(kTyped);
      Note("type " + text.left(20));
      QTest::keyClick(&Window(), Qt::Key_A, Qt::ControlModifier);
      Press(Qt::Key_Delete);
      for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, &Window(), Qt::Key_unknown, QString(letter), {});
      if (Draw(2) == 0) Press(Qt::Key_Return);
    }
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&Window(), &leave);
  }

  void Scroll() {
    QList<QQuickItem*> lists = FindItems(Root(), "*");
    lists.removeIf([](const QQuickItem* item) { return !item->inherits("QQuickFlickable"); });
    if (lists.isEmpty()) return Note("nothing to scroll");
    const QQuickItem& list = *Pick(lists);
    const QPoint centre = CentreOf(list);
    const int delta = Pick(std::array{-720, -120, 120, 720});
    Note(QString("scroll %1 by %2").arg(list.objectName()).arg(delta));
    QWheelEvent wheel(centre, Window().mapToGlobal(centre), {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Window(), &wheel);
  }

  // The share of calls and events that go wrong from now on.
  void Sicken(double rate) {
    _rate = rate;
    Note(QString("chaos %1").arg(rate));
    Server.Control("chaos", {{"seed", QString::number(Seed)}, {"rate", rate}, {"longestDelayMs", 1500}});
  }

  // Something happens on the server by itself.
  void StirServer() {
    const QString step = Pick(QStringList{"start", "intro", "question", "reveal", "outro", "interlude", "end"});
    const std::vector<std::pair<QString, QJsonObject>> stirs{
        {"quiz", {{"ms", 5000 + Draw(60'000)}}},
        {"quizStep", {{"to", step}}},
        {"quizStep", {}},
        {"stepSuperChallenge", {}},
        {"fillSuperChallenge", {}},
        {"decideChallenges", {}},
        {"webSignIn", {{"username", kPlayer}}},
        {"giveaway", {{"ms", 30'000}}},
        {"endGiveaway", {}},
        {"budget", {{"percentage", Draw(101)}}},
        {"allocateReferralProfit", {{"username", kPlayer}}},
        {"supportReply", {{"username", kPlayer}}},
        {"familyAccept", {{"username", kPlayer}}},
        {"survey", {{"username", kPlayer}}},
        {"notify", {{"username", kPlayer}, {"title", "Naslov"}, {"text", "<b>Tekst</b>"}}},
        {"patchUser", {{"username", kPlayer}, {"patch", QJsonObject{{"termsAccepted", Draw(2) == 0}}}}},
    };
    const auto& [name, args] = Pick(stirs);
    Note("server " + name + ' ' + QJsonDocument(args).toJson(QJsonDocument::Compact));
    // Some make sense only at times: a step of a quiz that is not running is refused, and that is all.
    try {
      Server.Control(name, args);
    } catch (const std::runtime_error&) {
    }
  }

  void Heal() {
    Note("the server is well");
    Sicken(0);
    Server.ClearFaults();
    Server.Control("tuneSockets", {{"refuse", false}});
    _refusing = false;
    Server.Control("endGiveaway");
  }

  static bool IsAtHub() {
    return SceneLoader::Instance().ActiveSceneName() == "Home" && !SceneLoader::Instance().IsOpen &&
           ScreenStack::Instance().Top() == Scripts::Homes::Home::Find();
  }

  QString TopScreen() const {
    const Screen* top = ScreenStack::Instance().Top();
    return top == nullptr ? "none" : top->metaObject()->className();
  }

  // Once the server is well again, whatever was in flight ends, and the player finds the way back to the hub.
  void CheckRecovery() {
    Heal();
    Await(
        "the busy overlay to close", [] { return !LoaderPopup::Instance().IsOpen; }, 20s);
    for (int step = 0; !IsAtHub(); ++step) {
      if (step == 60) throw std::runtime_error("No way back to the hub from " + TopScreen().toStdString());
      QTest::qWait(250);
      if (IsAtHub()) break;
      if (SceneLoader::Instance().ActiveSceneName() == "Auth" && !ConnectionErrorPopup::Instance().IsOpen) {
        Note("sign in again");
        Launch(kPlayer);
        continue;
      }
      const auto way = std::ranges::find_if(kWaysBack, [this](const QString& name) { return CountOf(name) > 0; });
      if (way != kWaysBack.end() && step % 4 != 3) {
        Note("way back: " + *way);
        Tap(*way);
      } else if (step % 2 == 0) {
        Note("way back: the back key");
        Press(Qt::Key_Escape);
      } else {
        // A screen that asks for something before it lets the player go.
        TapSomething();
      }
    }
    Note("at the hub");
    Await("the channel", [this] { return Server.Rooms().contains("common"); });
    Tap("OpenProfile");
    Tap("UserProfile/Back");
    Await("the hub again", [] { return IsAtHub(); });
    EXPECT_FALSE(LoaderPopup::Instance().IsOpen);
  }

  double _rate = 0;
  bool _refusing = false;
};

TEST_F(Monkey, LeavesNoOverlayOrLockOnceTheServerIsWell) {
  const int actions = ActionsOfRun();
  std::cerr << "Monkey: seed " << Seed << ", " << actions << " actions\n";
  try {
    Run(actions);
  } catch (const std::exception& failure) {
    ADD_FAILURE() << failure.what();
  }
  if (HasFailure()) {
    Save("failed/monkey");
    QStringList recent(Recent.begin(), Recent.end());
    ADD_FAILURE() << "TOVRIK_MONKEY_SEED=" << Seed << "; the last actions:\n  " << recent.join("\n  ");
  }
}
