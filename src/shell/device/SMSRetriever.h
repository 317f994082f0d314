#pragma once

#include <QObject>

#include "platform/SmsInbox.h"

// Waits for the SMS with the sign-in code.
class SMSRetriever : public QObject {
  Q_OBJECT

 public:
  explicit SMSRetriever(SmsInbox& inbox) : _inbox(inbox) {}

  // Listens for one message.
  void StartService();
  void StopService() { _listening.Dispose(); }

 signals:
  // On the main thread. The message is "timeout" when none came.
  void SmsEvent(const QString& message);

 private:
  SmsInbox& _inbox;
  Subscription _listening;
};
