#pragma once

#include <QMap>
#include <QObject>
#include <vector>

struct PushNotification {
  QString title;
  QString text;
  QMap<QString, QString> data;
};

// The device's push service. It reports nothing until it is initialised, and then on the main thread.
class PushClient : public QObject {
  Q_OBJECT

 public:
  // May be called again, and then reports the registration token again.
  virtual void Initialize() = 0;

 signals:
  void OnToken(const QString& token);
  void OnNotifications(const std::vector<PushNotification>& notifications);
};
