#pragma once

#include <QWindow>

#include "platform/Device.h"

// Escape is the back key, and the background is a minimised or hidden window, never just an unfocused one.
class DesktopDevice final : public Device {
 public:
  void Watch(QWindow& window);

  QLocale::Language SystemLanguage() const override;
  void OpenUrl(const QUrl& url) override;
  // A desktop window can always be made wide, which stands for landscape.
  void SetVideoMode(bool) override {}
  void Quit() override;
  // The window can be moved to any of the screens.
  qreal PixelRatio() const override;
  // It ends the whole process on its first page when it runs as root with its sandbox on.
  bool WebEngineRefuses() const override;

  // As the person asks with --no-sandbox. The engine reads it when it shows its first page.
  static void TurnWebSandboxOff();
  // The way that the engine reads its environment.
  static bool WebSandboxIsOff();

 private:
  // A desktop's display follows its own power settings.
  void SetNeverSleep(bool) override {}
  bool eventFilter(QObject* watched, QEvent* event) override;

  bool _paused = false;
  // The back key counts on its release, and only when nothing in the window took its press.
  bool _backPressed = false;
};
