#pragma once

#include <QLocale>
#include <QObject>
#include <QUrl>

#include "platform/Service.h"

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

 signals:
  // True when the app goes to the background, false when it returns. A notice may repeat.
  void OnApplicationPause(bool paused);
  void OnBackKey();
};
