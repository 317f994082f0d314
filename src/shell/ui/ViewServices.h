#pragma once

#include <QRectF>
#include <QVariantMap>

#include "platform/Service.h"
#include "shell/ui/ViewState.h"

// The little that views ask of the shell directly.

class Texts : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  Q_INVOKABLE QString get(const QString& key, const QVariantMap& parameters = {}) const;
  // Our markup as the styled text of a label.
  Q_INVOKABLE QString styled(const QString& markup) const;
};

class Sounds : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  // By the name of a SOUND_NAME; an empty name is silence.
  Q_INVOKABLE void play(const QString& name) const;
};

class Keyboard : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // What the on-screen keyboard covers of the window; empty without one.
  VIEW_STATE(QRectF, Area)

 public:
  Keyboard();
};

// Whatever shows a page inside the app.
class IWebView : public Service<IWebView> {
 public:
  virtual ~IWebView() = default;
  virtual void Open(const QString& url) = 0;
};

class Links : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  Q_INVOKABLE void open(const QString& url, bool openInWebView) const;
};
