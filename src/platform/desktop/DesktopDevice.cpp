#include "platform/desktop/DesktopDevice.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// Set at all, even empty, it turns the sandbox off.
constexpr auto kSandboxOff = "QTWEBENGINE_DISABLE_SANDBOX";
// Switches for the engine, which may also turn it off.
constexpr auto kEngineSwitches = "QTWEBENGINE_CHROMIUM_FLAGS";

}  // namespace

void DesktopDevice::Watch(QWindow& window) {
  window.installEventFilter(this);
  connect(&window, &QWindow::visibilityChanged, this, [this](QWindow::Visibility visibility) {
    const bool paused = visibility == QWindow::Minimized || visibility == QWindow::Hidden;
    if (std::exchange(_paused, paused) != paused) emit OnApplicationPause(paused);
  });
}

QLocale::Language DesktopDevice::SystemLanguage() const { return QLocale::system().language(); }

void DesktopDevice::OpenUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

void DesktopDevice::Quit() { QCoreApplication::quit(); }

qreal DesktopDevice::PixelRatio() const { return qGuiApp->devicePixelRatio(); }

bool DesktopDevice::WebEngineRefuses() const { return geteuid() == 0 && !WebSandboxIsOff(); }

void DesktopDevice::TurnWebSandboxOff() { qputenv(kSandboxOff, "1"); }

bool DesktopDevice::WebSandboxIsOff() {
  return qEnvironmentVariableIsSet(kSandboxOff) ||
         qEnvironmentVariable(kEngineSwitches).split(' ', Qt::SkipEmptyParts).contains("--no-sandbox");
}

bool DesktopDevice::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if ((key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back) || key->isAutoRepeat()) return false;
  if (event->type() == QEvent::KeyRelease) {
    if (std::exchange(_backPressed, false)) emit OnBackKey();
    return false;
  }
  // What the window shows has the press first: a dialog over it, such as the file dialog, takes it and closes, and
  // the back key is then not the app's.
  key->ignore();
  watched->event(key);
  _backPressed = !key->isAccepted();
  return true;
}
