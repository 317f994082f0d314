#pragma once

#include <QLocale>
#include <QObject>
#include <QUrl>

#include "platform/Service.h"
#include "platform/Subscription.h"

// The device as the operating system presents it to an app.
class Device : public QObject, public Service<Device> {
  Q_OBJECT

 public:
  virtual QLocale::Language SystemLanguage() const = 0;
  // Opens the address outside the app.
  virtual void OpenUrl(const QUrl& url) = 0;
  // While on, the screen may turn to landscape and never sleeps.
  virtual void SetVideoMode(bool on) = 0;
  virtual void Quit() = 0;
  // How many of the screen's pixels make one of the app's, on the sharpest screen that may show the app.
  virtual qreal PixelRatio() const = 0;
  // Whether the browser engine would refuse to show a page inside the app, and end the whole app in refusing.
  virtual bool WebEngineRefuses() const = 0;

  // The screen does not sleep while any of these is held.
  Subscription KeepAwake() {
    if (++_wakers == 1) SetNeverSleep(true);
    return Subscription([this] {
      if (--_wakers == 0) SetNeverSleep(false);
    });
  }

 signals:
  // True when the app goes to the background, false when it returns. A notice may repeat.
  void OnApplicationPause(bool paused);
  void OnBackKey();

 private:
  virtual void SetNeverSleep(bool on) = 0;

  int _wakers = 0;
};
