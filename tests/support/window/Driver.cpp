/*
 * Runs the real program inside the test process and plays its user with synthetic mouse, key and
 * wheel events. Launch builds the Program that Window and the steps on it rely on, so they may be
 * used only between Launch and Quit. Steps find items by path and wait in Await, which keeps the
 * event loop turning so that the app works on meanwhile. The app can replace an item during such a
 * wait, so a step looks it up again once the screens have settled.
 */
#include "support/window/Driver.h"

#include <QDesktopServices>
#include <QDir>
#include <QQuickWindow>
#include <QTest>

#include "main/Application.h"
#include "main/CommandLine.h"
#include "main/DesktopPlatform.h"
#include "main/MainWindow.h"
#include "support/Testing.h"
#include "support/window/Items.h"

// Outside an unnamed namespace, since a member of Program has this type.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  UrlRecorder() {
    for (const char* scheme : {"http", "https"}) QDesktopServices::setUrlHandler(scheme, this, "Record");
  }
  ~UrlRecorder() override {
    for (const char* scheme : {"http", "https"}) QDesktopServices::unsetUrlHandler(scheme);
  }

  // Qt finds this method by the name given to setUrlHandler, so it has to stay invokable and keep
  // that name.
  Q_INVOKABLE void Record(const QUrl& url) { Urls.append(url.toString()); }

  QStringList Urls;
};

// The order of the members matters: Settings feeds Parts and Running, and Browser takes over the
// URL schemes before the app exists. They are destroyed in reverse, the window first. The
// constructor's body runs only when all of them stand.
struct Driver::Program {
  Program(Config config, const QString& token, const QStringList& options) : Settings(std::move(config)) {
    const auto line = CommandLine::Parse(QStringList{"tovrik"} + options);
    if (!line) throw std::runtime_error("The app knows not all of " + options.join(' ').toStdString());
    line->Apply();
    if (!token.isEmpty()) Parts.Credentials.Set("Token", token);
    Parts.Desktop.Watch(Shown.Window());
  }

  Config Settings;
  UrlRecorder Browser;
  DesktopPlatform Parts{Settings};
  Application Running{Settings, Platform::Of(Parts)};
  MainWindow Shown;
};

Driver::Driver(const QJsonObject& serverSettings, QString failureScreenshot)
    : Server(serverSettings), _failureScreenshot(std::move(failureScreenshot)) {
  // Clears what an earlier test left in the app's folder. Launch does not do this, so files there
  // survive a relaunch within one test.
  QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + "/tovrik").removeRecursively();
}

Driver::~Driver() = default;

void Driver::Launch(const QString& username) {
  // The old program has to go first. Otherwise its recorder would be destroyed after the new one
  // was set up, and would take the new URL handlers away with it.
  Quit();
  _program =
      std::make_unique<Program>(Server.AppConfig(), username.isEmpty() ? "" : Server.TokenFor(username), Options);
  // "360x640" splits into two parts. An unset variable gives a single empty part, and the window
  // keeps its own size.
  const QStringList size = qEnvironmentVariable("TOVRIK_WINDOW").split('x');
  if (size.size() == 2) Resize({size[0].toInt(), size[1].toInt()});
  Window().requestActivate();
  Await("the window", [this] { return Window().isActive(); });
}

void Driver::Quit() { _program.reset(); }

QQuickWindow& Driver::Window() const { return static_cast<QQuickWindow&>(_program->Shown.Window()); }

QStringList Driver::OpenedUrls() const { return _program->Browser.Urls; }

void Driver::Await(const QString& what, const std::function<bool()>& condition, Duration limit) {
  if (WaitUntil(condition, limit)) return;
  Save(_failureScreenshot);
  throw std::runtime_error(
      QString("Waited in vain for %1; see the screenshot %2").arg(what, _failureScreenshot).toStdString());
}

int Driver::CountOf(const QString& path) const {
  return static_cast<int>(FindItems(*Window().contentItem(), path).size());
}

QQuickItem& Driver::See(const QString& path, Duration limit) {
  Await(
      path, [&] { return CountOf(path) > 0; }, limit);
  // The first match in tree order, parents first. The reference holds only as long as the app
  // keeps that item.
  return *FindItems(*Window().contentItem(), path).constFirst();
}

void Driver::SeeText(const QString& text, Duration limit) {
  Await(
      "the text " + text, [&] { return TextOfItem(*Window().contentItem()).contains(text); }, limit);
}

void Driver::SeeText(const QString& path, const QString& text, Duration limit) {
  const auto holdsText = [&](QQuickItem* item) { return TextOfItem(*item).contains(text); };
  Await(
      text + " in " + path, [&] { return std::ranges::any_of(FindItems(*Window().contentItem(), path), holdsText); },
      limit);
}

void Driver::SeeNo(const QString& path) {
  Await("the end of " + path, [&] { return CountOf(path) == 0; });
}

QString Driver::TextOf(const QString& path) { return TextOfItem(See(path)); }

bool Driver::IsStill() const {
  // A child without a "moving" property reads as false and so counts as still.
  return std::ranges::none_of(Window().contentItem()->childItems(),
                              [](const QQuickItem* screen) { return screen->property("moving").toBool(); });
}

void Driver::Settle() {
  Await("the screens to stand still", [this] { return IsStill(); });
  // Layouts take their places just before a frame.
  Window().grabWindow();
}

void Driver::Click(const QString& what, const std::function<QList<QQuickItem*>()>& candidates, int times) {
  const auto target = [&]() -> QQuickItem* {
    const auto items = candidates();
    // Only an enabled match will do, so a click on a disabled button waits until it is enabled or
    // the time runs out.
    const auto usable = std::ranges::find_if(items, &QQuickItem::isEnabled);
    return usable == items.end() ? nullptr : *usable;
  };
  // A row can be replaced while its screen comes in, so it is looked up again afterwards.
  const QQuickItem* item = nullptr;
  while (item == nullptr) {
    Await(what, [&] { return target() != nullptr; });
    Settle();
    // Null again if the item went away or was disabled while the screens settled; then the wait
    // starts over.
    item = target();
  }
  ScrollIntoView(*item);
  // Taken after the scrolling, which moves the item.
  const QPoint centre = CentreOf(*item);
  for (int click = 0; click < times; ++click) QTest::mouseClick(&Window(), Qt::LeftButton, {}, centre);
  // A finger leaves nothing hovered.
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&Window(), &leave);
}

void Driver::Tap(const QString& path, int times) {
  Click(
      path, [&] { return FindItems(*Window().contentItem(), path); }, times);
}

void Driver::TapText(const QString& text) {
  const auto buttons = [&] {
    auto items = ShownItems(*Window().contentItem());
    // The whole text has to match. Screens underneath are not sorted out here, but a disabled
    // frame disables the buttons in it, so Click passes over them.
    items.removeIf(
        [&](auto* item) { return !item->inherits("QQuickAbstractButton") || item->property("text") != text; });
    return items;
  };
  Click("the button " + text, buttons, 1);
}

void Driver::Type(const QString& path, const QString& text) {
  Tap(path);
  TypeOver(text);
}

void Driver::TypeOver(const QString& text) {
  QTest::keyClick(&Window(), Qt::Key_A, Qt::ControlModifier);
  Press(Qt::Key_Delete);
  // Sent as text with an unknown key, so that letters such as "ć" arrive whatever the keyboard
  // layout.
  for (const QChar letter : text) QTest::sendKeyEvent(QTest::Click, &Window(), Qt::Key_unknown, QString(letter), {});
}

void Driver::Press(Qt::Key key) { QTest::keyClick(&Window(), key); }

void Driver::PullPastEnd(const QString& listPath) {
  See(listPath);
  Settle();
  QQuickItem& list = See(listPath);
  Await("the end of " + listPath, [&] {
    // Looked at before moving on, so the wait ends only when a round finds the list already at its
    // end. With 1200 of content in a height of 500, contentY goes from 0 to 500, then to 1000,
    // which returnToBounds brings back to 700; the next round ends it.
    const bool wasAtEnd = list.property("atYEnd").toBool();
    if (!wasAtEnd) list.setProperty("contentY", list.property("contentY").toReal() + list.height());
    QMetaObject::invokeMethod(&list, "returnToBounds");
    return wasAtEnd;
  });
  // One wheel notch downwards, from a list that is already at its end.
  QWheelEvent wheel(CentreOf(list), Window().mapToGlobal(CentreOf(list)), {}, {0, -120}, Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&Window(), &wheel);
  Await(listPath + " to rest", [&] { return !list.property("moving").toBool(); });
}

void Driver::Resize(QSize size) {
  Window().resize(size);
  // The window system may apply a new size later, so the content is what tells when it has
  // arrived.
  Await("the new size", [&] { return Window().contentItem()->size() == QSizeF(size); });
}

void Driver::SendToBackground(Duration span) {
  Window().hide();
  // The event loop runs on during the span, so the hidden app's timers still fire.
  QTest::qWait(static_cast<int>(span / 1ms));
  Window().show();
  Window().requestActivate();
}

bool Driver::Save(const QString& name) const {
  // The name may hold folders: "failed/latest" at 360x640 becomes
  // screenshots/360x640/failed/latest.png, hence the mkpath below.
  const QFileInfo file(BuildPath(QString("screenshots/%1/%2.png").arg(qEnvironmentVariable("TOVRIK_WINDOW"), name)));
  QDir().mkpath(file.path());
  return Window().grabWindow().save(file.filePath());
}

#include "Driver.moc"
