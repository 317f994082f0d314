#include <QJsonDocument>
#include <QPointer>
#include <QQuickWindow>
#include <QTest>
#include <atomic>
#include <deque>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "commerce/form/FieldForm.h"
#include "shell/app/App.h"
#include "shell/app/SceneLoader.h"
#include "shell/home/Home.h"
#include "shell/ui/ConnectionErrorPopup.h"
#include "shell/ui/LoaderPopup.h"
#include "shell/ui/Popup.h"
#include "shell/ui/ScreenStack.h"
#include "social/profile/UserProfile.h"
#include "support/window/Items.h"
#include "support/window/Journey.h"

// Taps at random through the whole app while the local server misbehaves, and checks now and then that, once the
// server is well, no overlay or lock stays and the hub can be reached and used.
//
// TOVRIK_MONKEY_SEED repeats a run (the seed is printed first) or, as "random", draws one; TOVRIK_MONKEY_ACTIONS sets
// its length, and TOVRIK_MONKEY_TRACE prints every action.

namespace {

constexpr int kActionsByDefault = 600;
constexpr std::uint64_t kSeedByDefault = 1;
constexpr int kActionsBetweenChecks = 300;
// One in so many actions on a form fills it in at once, and one in so many at the hub sets out to order.
constexpr int kFillShare = 4;
constexpr int kErrandShare = 12;
// How long a step of an errand waits for what it taps.
constexpr Duration kErrandPatience = 3s;
// For so many actions after a form was open the monkey looks for the orders that the server took.
constexpr int kActionsTallied = 20;
const QString kPlayer = "medena_mila";
const bool kTrace = qEnvironmentVariableIsSet("TOVRIK_MONKEY_TRACE");
// In seconds without an action. A check of the way back takes at most a few.
constexpr int kLongestStandstill = 90;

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

// What a player who means to order types into a form, by the input's name: each passes the form's checks and the
// server's, and an optional input may stay empty.
const std::map<QString, QStringList> kPassing{
    {"fullName", {"Mila Medić", "Mila Petrović", "Ana-Marija Đorđević"}},
    {"personalNumber", {"0101994715012", "2506990710015", "1312985800007"}},
    {"email", {"mila@primer.rs", "Mila.Medic@posta.co.rs", "m+tovrik@primer.com"}},
    {"accountNumber_1", {"160", "205", "340"}},
    {"accountNumber_2", {"5100100123456", "12", "11004567"}},
    {"accountNumber_3", {"78", "04", "31"}},
    {"streetName", {"Lipova", "Bulevar oslobođenja", "Kneza Miloša"}},
    {"streetNumber", {"12", "bb", "7a"}},
    {"streetSubnumber", {"", "a", "2"}},
    {"floorNumber", {"", "3", "prizemlje"}},
    {"apartmentNumber", {"", "14", "2b"}},
    {"place", {"Novi Sad", "Beograd", "Kraljevo"}},
    {"municipality", {"Petrovaradin", "Zvezdara", "Kraljevo"}},
};

// Every group that a form can hold, by the name of each of its inputs: the key, or key_1, key_2 for a split one.
std::map<QString, FieldGroup> FormInputs() {
  std::map<QString, FieldGroup> inputs;
  for (const FieldGroup& group : FieldGroup::Recipient({FieldGroup::Email(), FieldGroup::AccountNumber()})) {
    for (size_t part = 1; part <= group.Inputs.size(); ++part) {
      inputs.emplace(group.Inputs.size() == 1 ? group.Key : group.Key + '_' + QString::number(part), group);
    }
  }
  return inputs;
}

// What the server takes from a form, by the route that it comes on.
struct Order {
  QString Kind;
  QString Route;
  bool IsCorrection = false;
};
const std::array kOrders{
    Order{.Kind = "voucher", .Route = "POST /shop/vouchers/{id}"},
    Order{.Kind = "cheque", .Route = "POST /shop/cheques/{id}"},
    Order{.Kind = "delivery", .Route = "POST /auctions/{id}/payment"},
    Order{.Kind = "voucher", .Route = "PUT /users/me/vouchers/{id}", .IsCorrection = true},
    Order{.Kind = "cheque", .Route = "PUT /users/me/cheques/{id}", .IsCorrection = true},
    Order{.Kind = "delivery", .Route = "PUT /auctions/{id}/payment", .IsCorrection = true},
};

// What closes the screen on top at once, as the player would tap it in a hurry.
const QStringList kWaysOut{"Back", "Close", "CloseBtn", "Cancel"};

// What leads back, in the order that a player would try it.
const QStringList kWaysBack{"Reload",    "Back",    "Close", "CloseBtn", "Cancel", "BottomButton",
                            "OneButton", "Confirm", "Ok",    "Done",     "NotNow"};

bool IsTappable(const QQuickItem& item) {
  for (const char* type : {"QQuickAbstractButton", "QQuickMouseArea", "QQuickTextInput", "QQuickTextEdit",
                           "QQuickComboBox", "QQuickSlider"}) {
    if (item.inherits(type)) return item.isEnabled() && item.width() > 0 && item.height() > 0;
  }
  return false;
}

// By default each run starts alike, so that a short one in CI fails only for a change; "random" draws one.
std::uint64_t SeedOfRun() {
  const QByteArray set = qgetenv("TOVRIK_MONKEY_SEED");
  if (set == "random") return std::random_device()();
  return set.isEmpty() ? kSeedByDefault : set.toULongLong();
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
    CheckPassing();
    LaunchToHub(kPlayer);
    Sicken(0.2);
    for (int done = 1; done <= actions; ++done) {
      Act();
      TallyOrdersSoon();
      if (done % kActionsBetweenChecks != 0 && done != actions) continue;
      CheckRecovery();
      TallyOrders();
      std::cerr << "Monkey: " << done << " actions, and all is well\n";
    }
  }

  std::uint64_t Seed = SeedOfRun();
  std::mt19937_64 Random{Seed};
  std::deque<QString> Recent;
  // The orders and corrections that the server took in this run, by route.
  std::map<QString, int> Completed;

  // As "3 voucher, 2 cheque, 1 delivery orders completed, and 1 voucher, 0 cheque, 2 delivery corrections".
  QString OrdersCompleted() const {
    QStringList orders;
    QStringList corrections;
    for (const auto& [kind, route, isCorrection] : kOrders) {
      const int count = Completed.contains(route) ? Completed.at(route) : 0;
      (isCorrection ? corrections : orders) += QString("%1 %2").arg(count).arg(kind);
    }
    return orders.join(", ") + " orders completed, and " + corrections.join(", ") + " corrections";
  }

  // A hang is a fault too, but it never returns to the test, so another thread tells of it and ends the program.
  void Watch() {
    _watchdog = std::jthread([this](const std::stop_token& stop) {
      for (int still = 0; !stop.stop_requested(); std::this_thread::sleep_for(1s)) {
        still = _moved.exchange(false) ? 0 : still + 1;
        if (still < kLongestStandstill) continue;
        const std::scoped_lock lock(_recentMutex);
        std::cerr << "Monkey: the app hangs after " << Recent.back().toStdString() << "\nTOVRIK_MONKEY_SEED=" << Seed
                  << "; the end of its log:\n  " << Log.Lines().mid(Log.Lines().size() - 30).join("\n  ") << '\n';
        std::abort();
      }
    });
  }

 private:
  int Draw(int below) { return std::uniform_int_distribution(0, below - 1)(Random); }
  template <class List>
  const auto& Pick(const List& list) {
    return list.at(Draw(static_cast<int>(list.size())));
  }

  void Note(const QString& action) {
    if (kTrace) std::cerr << "Monkey: " << action.toStdString() << '\n';
    const std::scoped_lock lock(_recentMutex);
    _moved = true;
    Recent.push_back(action);
    if (Recent.size() > 40) Recent.pop_front();
  }

  QQuickItem& Root() const { return *Window().contentItem(); }

  void Act() {
    const int roll = Draw(1000);
    if (auto* form = FormToFill(); form != nullptr && Draw(kFillShare) == 0) {
      FillIn(*form);
    } else if (IsAtHub() && Draw(kErrandShare) == 0) {
      GoToOrder();
    } else if (roll < 620) {
      TapSomething();
    } else if (roll < 700) {
      TapAndLeave();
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
      // What the server took before is gone with it.
      TallyOrders();
      _accepted.clear();
      Server.Restart();
      Sicken(_rate);
      _refusing = false;
    } else {
      const int ms = 200 + Draw(2000);
      Note(QString("wait %1 ms").arg(ms));
      QTest::qWait(ms);
    }
    QTest::qWait(5 + Draw(30));
    StartAgainIfQuit();
  }

  // The exit dialog closes the window, and the player starts the app again.
  void StartAgainIfQuit() {
    if (Window().isVisible()) return;
    Note("the app has quit: start it again");
    Launch(kPlayer);
  }

  // What a tap can reach. A dialog of Qt Quick's own, such as the gallery's file dialog, lies over every screen and
  // takes every tap while it is open, and its controls have no names.
  QList<QQuickItem*> Reachable() const {
    const auto tappable = [](QList<QQuickItem*> items) {
      items.removeIf([](const QQuickItem* item) { return !IsTappable(*item); });
      return items;
    };
    QList<QQuickItem*> reachable = tappable(FindItems(Root(), "*"));
    for (QQuickItem* item : ShownItems(Root())) {
      if (!item->inherits("QQuickPopupItem")) continue;
      if (QList<QQuickItem*> inside = tappable(ShownItems(*item)); !inside.isEmpty()) reachable = inside;
    }
    return reachable;
  }

  void TapSomething() {
    const QList<QQuickItem*> items = Reachable();
    if (items.isEmpty()) {
      Note("nothing to tap");
      return;
    }
    TapItem(*Pick(items));
  }

  void TapItem(QQuickItem& item) {
    ScrollIntoView(item);
    const QPoint point = CentreOf(item);
    if (!QRect({}, Window().size()).contains(point)) return Note("out of sight: " + item.objectName());
    const bool isInput = item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
    // Half the time a player types into a form what it asks for.
    const bool meansIt = IsFormInput(item) && Draw(2) == 0;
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
      const QString text = meansIt ? Pick(kPassing.at(item.objectName())) : Pick(kTyped);
      Note("type " + text.left(20));
      TypeOver(text);
      if (Draw(2) == 0) Press(Qt::Key_Return);
    }
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&Window(), &leave);
  }

  static bool IsFormInput(const QQuickItem& item) {
    return qobject_cast<const FieldForm*>(ScreenStack::Instance().Top()) != nullptr &&
           kPassing.contains(item.objectName());
  }

  // The values that the monkey types must pass the checks of the group that they fill, and every input of a form
  // must have some.
  static void CheckPassing() {
    const std::map<QString, FieldGroup> inputs = FormInputs();
    for (const auto& [name, group] : inputs) {
      if (!kPassing.contains(name)) throw std::runtime_error("Nothing to type into " + name.toStdString());
      for (const QString& text : kPassing.at(name)) {
        if (const QString problem = group.Problem(text); !problem.isEmpty()) {
          throw std::runtime_error(QString("%1 does not pass %2: %3").arg(text, name, problem).toStdString());
        }
      }
    }
    for (const auto& [name, texts] : kPassing) {
      if (!inputs.contains(name)) throw std::runtime_error("No form has an input " + name.toStdString());
    }
  }

  // The form on top, while its inputs can be reached.
  FieldForm* FormToFill() const {
    auto* form = qobject_cast<FieldForm*>(ScreenStack::Instance().Top());
    if (form == nullptr || !form->IsInteractive || form->Confirming) return nullptr;
    const QList<QQuickItem*> reachable = Reachable();
    const bool hasInputs =
        std::ranges::any_of(reachable, [](const QQuickItem* item) { return kPassing.contains(item->objectName()); });
    return hasInputs ? form : nullptr;
  }

  // A player in a hurry fills in every input with what passes, gives consent and goes on to the confirmation, and
  // confirms at once or leaves that to the taps.
  // A tap or a scroll may end the form, or its scene, and the inputs with it.
  void FillIn(FieldForm& shown) {
    Note("fill in the form");
    const QPointer<FieldForm> form(&shown);
    QList<QPointer<QQuickItem>> inputs;
    for (QQuickItem* item : Reachable()) {
      if (kPassing.contains(item->objectName())) inputs += item;
    }
    for (const QPointer<QQuickItem>& input : inputs) {
      if (form.isNull() || input.isNull()) return;
      const QString name = input->objectName();
      ScrollIntoView(*input);
      if (input.isNull()) return;
      const QPoint point = CentreOf(*input);
      if (!QRect({}, Window().size()).contains(point)) continue;
      QTest::mouseClick(&Window(), Qt::LeftButton, {}, point);
      TypeOver(Pick(kPassing.at(name)));
    }
    if (form.isNull()) return;
    if (!form->Consent) TapFirst({"PrivacyToggle"});
    TapFirst({"Buy"});
    if (!form.isNull() && form->Confirming && Draw(2) == 0) TapFirst({"Confirm"});
  }

  // Few random taps lead from the hub to an order, so now and then the player sets out for one: a voucher, a cheque
  // by bank or by post, or the delivery of a won auction, which is the likeliest to come to nothing. Whatever comes
  // next is left to the other actions.
  void GoToOrder() {
    const QString errand = Pick(QStringList{"voucher", "cheque", "delivery", "delivery"});
    Note("set out to order a " + errand);
    // The shop's tabs are there only while auctions are on: a step that ends in "?" may be missing.
    const QString shop = "home_tab_shop?";
    QStringList steps{"Nav_SHOP", shop, "TabVouchers", "vouchers_plan_*"};
    if (errand == "cheque") steps = {"Nav_SHOP", shop, Pick(QStringList{"TabBank", "TabPost"}), "cheques_plan_*"};
    if (errand == "delivery") steps = {"Nav_SHOP", "home_tab_auctions", "Tab_MY", "Claim"};
    for (QString step : steps) {
      const bool optional = step.endsWith('?');
      if (optional) step.chop(1);
      if (!TapOneOf(step, optional ? kErrandPatience / 3 : kErrandPatience) && !optional) {
        return Note("no " + step + " to tap");
      }
    }
  }

  // Waits a while for the screens to stand still with an item of this name, which may end in "*", and taps one.
  bool TapOneOf(const QString& name, Duration patience) {
    QList<QQuickItem*> found;
    const bool isThere = WaitUntil(
        [&] {
          found = Reachable();
          found.removeIf([&](const QQuickItem* item) { return !Matches(*item, name); });
          return !found.isEmpty() && IsStill();
        },
        patience);
    if (isThere) TapItem(*Pick(found));
    return isThere;
  }

  // Tallies the orders while a form is open and for a while after, so that each is noted soon after the server took it.
  void TallyOrdersSoon() {
    const ScreenStack& stack = ScreenStack::Instance();
    for (int row = 0; row < stack.rowCount({}); ++row) {
      const auto* form = qobject_cast<const FieldForm*>(stack.data(stack.index(row), Qt::UserRole).value<Screen*>());
      if (form != nullptr && form->IsOpen) _tallyDue = kActionsTallied;
    }
    if (_tallyDue == 0) return;
    --_tallyDue;
    TallyOrders();
  }

  // Notes each order that the server took since the last look. Only an answer of 200 counts, so that neither a
  // refusal nor a call that chaos spoiled does.
  void TallyOrders() {
    for (const auto& [kind, route, isCorrection] : kOrders) {
      int accepted = 0;
      for (const QJsonValue record : Server.Received(route)) accepted += record["status"].toInt() == 200 ? 1 : 0;
      int& known = _accepted[route];
      for (; known < accepted; ++known) {
        const QString note = QString("%1 %2 completed, %3 in this run")
                                 .arg(kind, isCorrection ? "correction" : "order")
                                 .arg(++Completed[route]);
        Note(note);
        // Also outside a trace, so that a run that crashes still tells how far it came.
        if (!kTrace) std::cerr << "Monkey: " << note.toStdString() << '\n';
      }
      // The server keeps only its latest requests.
      known = accepted;
    }
  }

  // A tap sets off a flight, a transition or a countdown, live events land, and the player leaves the screen before
  // it has ended, or just as it ends.
  void TapAndLeave() {
    TapSomething();
    const int ms = Pick(std::array{0, 16, 60, 150, 400, 900, 1300, 2000, 2600});
    Note(QString("leave after %1 ms").arg(ms));
    QTest::qWait(ms / 2);
    if (Draw(2) == 0) StirLive();
    QTest::qWait(ms / 2);
    if (Draw(3) == 0 || !TapFirst(kWaysOut)) {
      Note("back");
      Press(Qt::Key_Escape);
    }
  }

  // What the quiz and the super challenge send on their own, whether the player takes part or not.
  void StirLive() {
    const std::vector<std::pair<QString, QJsonObject>> stirs{
        {"quiz", {{"ms", Draw(3000)}}},
        {"quizStep", {{"to", Pick(QStringList{"start", "intro", "question", "interlude", "end"})}}},
        {"quizStep", {}},
        {"stepSuperChallenge", {}},
    };
    const auto& [name, args] = Pick(stirs);
    Stir(name, args);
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
        // An auction that the player leads ends, and a won prize is delivered or its delivery fails, so that there is
        // a prize to claim and details to correct.
        {"finishAuction",
         {{"id", AuctionOfPlayer(
                     "GET /auctions/active", {},
                     [](const QJsonObject& auction) { return auction["leadingBidder"]["username"] == kPlayer; })}}},
        {"deliverPrize",
         {{"id", AuctionOfPlayer("GET /auctions/won", {{"page", 1}, {"count", 100}},
                                 [](const QJsonObject& auction) { return auction["paymentStatus"] == "PROCESSING"; })},
          {"failed", Draw(2) == 0}}},
    };
    const auto& [name, args] = Pick(stirs);
    Stir(name, args);
  }

  // The id of one of the auctions on the player's list that passes the test, or 0.
  qint64 AuctionOfPlayer(const QString& list, const QJsonObject& params,
                         const std::function<bool(const QJsonObject&)>& test) {
    QList<qint64> ids;
    for (const QJsonValue auction : Server.Call(kPlayer, list, params).toArray()) {
      if (test(auction.toObject())) ids += auction["id"].toInteger();
    }
    return ids.isEmpty() ? 0 : Pick(ids);
  }

  void Stir(const QString& name, const QJsonObject& args) {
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

  // The gallery's file dialog, which a pick of a photo opens over every screen.
  bool IsGalleryOpen() const {
    const auto* gallery = Window().findChild<QObject*>("Gallery");
    return gallery != nullptr && gallery->property("visible").toBool();
  }

  QString TopScreen() const {
    const Screen* top = ScreenStack::Instance().Top();
    return top == nullptr ? "none" : top->metaObject()->className();
  }

  // Once the server is well again, whatever was in flight ends, and the player finds the way back to the hub and
  // can go on from there.
  void CheckRecovery() {
    Heal();
    Await(
        "the busy overlay to close", [] { return !LoaderPopup::Instance().IsOpen; }, 20s);
    ReturnToHub();
    Note("at the hub");
    Await("the channel", [this] { return Server.Rooms().contains("common"); });
    // Something that the server sent before it was well may still cover the hub for a moment.
    const auto isProfileOpen = [] {
      const auto* profile = Scripts::Profile::UserProfile::Find();
      return profile != nullptr && profile->IsOpen;
    };
    for (int attempt = 0; !isProfileOpen(); ++attempt) {
      if (attempt == 10) throw std::runtime_error("The hub does not open the profile: " + Describe());
      ReturnToHub();
      TapFirst({"OpenProfile"});
      QTest::qWait(500);
    }
    ReturnToHub();
    EXPECT_FALSE(LoaderPopup::Instance().IsOpen);
  }

  void ReturnToHub() {
    for (int step = 0; !IsAtHub() || IsGalleryOpen(); ++step) {
      // A video that has to be watched takes a while.
      if (step == 120) throw std::runtime_error("No way back to the hub: " + Describe());
      QTest::qWait(250);
      if (IsGalleryOpen()) {
        // The player who picks a photo may change their mind, but nothing else may leave the dialog open.
        if (const App* app = App::Find(); app == nullptr || !app->IdleTimerDisabled) {
          throw std::runtime_error("The gallery is open, and no pick waits for it: " + Describe());
        }
        Note("close the gallery");
        Press(Qt::Key_Escape);
        continue;
      }
      if (IsAtHub()) break;
      StartAgainIfQuit();
      if (Popup::Instance().IsOpen) Note("the popup " + Popup::Instance().Key.value());
      if (SceneLoader::Instance().ActiveSceneName() == "Auth" && !ConnectionErrorPopup::Instance().IsOpen) {
        Note("sign in again");
        Launch(kPlayer);
      } else if (Draw(4) == 0 || !TapFirst(kWaysBack)) {
        if (Draw(2) == 0) {
          Note("the back key");
          Press(Qt::Key_Escape);
        } else {
          // A screen that asks for something before it lets the player go.
          TapSomething();
        }
      }
    }
  }

  // Taps the first reachable item that has one of the names, if there is one.
  bool TapFirst(const QStringList& names) {
    const QList<QQuickItem*> reachable = Reachable();
    for (const QString& name : names) {
      for (QQuickItem* item : reachable) {
        if (item->objectName() == name) return TapItem(*item), true;
      }
    }
    return false;
  }

  // The screens that are open, from the bottom up, and what can be tapped.
  std::string Describe() const {
    QStringList open;
    const ScreenStack& stack = ScreenStack::Instance();
    for (int row = 0; row < stack.rowCount({}); ++row) {
      const auto* screen = stack.data(stack.index(row), Qt::UserRole).value<Screen*>();
      if (screen->IsOpen) open += QString(screen->metaObject()->className()) + (screen->IsInteractive ? "*" : "");
    }
    QStringList tappable;
    for (const QQuickItem* item : Reachable()) {
      tappable += item->objectName().isEmpty() ? item->property("text").toString() : item->objectName();
    }
    const QString popup = Popup::Instance().IsOpen ? Popup::Instance().Key.value() : "none";
    return QString("open %1; on top %2; popup %3; tappable: %4")
        .arg(open.join(", "), TopScreen(), popup, tappable.join(", "))
        .toStdString();
  }

  // The requests of each order's route that the server took since it last started.
  std::map<QString, int> _accepted;
  int _tallyDue = 0;
  double _rate = 0;
  bool _refusing = false;
  std::mutex _recentMutex;
  std::atomic<bool> _moved = true;
  std::jthread _watchdog;
};

TEST_F(Monkey, LeavesNoOverlayOrLockOnceTheServerIsWell) {
  const int actions = ActionsOfRun();
  std::cerr << "Monkey: seed " << Seed << ", " << actions << " actions\n";
  Watch();
  try {
    Run(actions);
  } catch (const std::exception& failure) {
    ADD_FAILURE() << failure.what();
  }
  std::cerr << "Monkey: " << OrdersCompleted().toStdString() << '\n';
  if (HasFailure()) {
    Save(QString("failed/monkey-%1").arg(Seed));
    QStringList recent(Recent.begin(), Recent.end());
    ADD_FAILURE() << "TOVRIK_MONKEY_SEED=" << Seed << "; the last actions:\n  " << recent.join("\n  ");
  }
}

namespace {

// The right answers of the quiz without a video, by the start of their question.
const std::vector<std::pair<QString, QString>> kHoneyAnswers{
    {"Koliko strana", "Šest"}, {"Kako se zove", "Trut"}, {"Šta pčele", "Nektar"}};

}  // namespace

// The player answers the sponsor's questions and leaves the survey at a moment that differs from round to round,
// while a quiz and a super challenge that the player has not joined go live. Each next question replaces the buttons
// while the page waits for it, and the page shows them again in the same frame.
struct SurveyLeftInFlight : Journey {
  SurveyLeftInFlight()
      : Journey({{"adQuiz", "honey"},
                 {"adQuizWheelOfFortuneEnabled", false},
                 {"surveyQuestions", 2},
                 {"quizManual", true},
                 {"superChallengeStepped", true}}) {}

  void AnswerTheQuiz() {
    Tap("PlayVideo");
    QString answer;
    Await("the question", [&] {
      const QString question = CountOf("QuestionText") > 0 ? TextOf("QuestionText") : "";
      for (const auto& [start, right] : kHoneyAnswers) {
        if (question.startsWith(start)) answer = right;
      }
      return !answer.isEmpty();
    });
    TapText(answer);
  }

  // Waits for a question that has not been answered yet.
  void AnswerTheSurvey() {
    Await("the next question",
          [this] { return CountOf("Question/QuestionText") > 0 && TextOf("Question/QuestionText") != _answered; });
    _answered = TextOf("Question/QuestionText");
    Tap("AnswersHolder/answer_*");
  }

  void StirLive(int round) {
    switch (round % 4) {
      case 0:
        Server.Control("quiz", {{"ms", 100}});
        Server.Control("quizStep", {{"to", "start"}});
        break;
      case 1:
        Server.Control("quizStep", {{"to", "intro"}});
        Server.Control("stepSuperChallenge");
        break;
      case 2:
        Server.Control("stepSuperChallenge");
        break;
      default:
        Server.Control("stepSuperChallenge");
        Server.Control("quizStep", {{"to", "end"}});
    }
  }

  QString _answered;
};

TEST_F(SurveyLeftInFlight, LeavesNothingBehindThatReadsIt) {
  Server.PatchUser("nova_nina", {{"settings", QJsonObject{{"userProfilingStatus", "ACCEPTED"}}}});
  LaunchToHub("nova_nina");
  for (int round = 0; round < 12; ++round) {
    Server.Control("survey", {{"username", "nova_nina"}});
    AnswerTheQuiz();
    Tap("SurveyStartButton");
    Tap("StartInfoModal");
    AnswerTheSurvey();
    AnswerTheSurvey();
    StirLive(round);
    QTest::qWait(300 + round * 229 % 2700);
    Tap("Back");
    See("PlayVideo");
  }
}
