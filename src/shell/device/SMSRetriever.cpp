/*
 * Delivers inbox messages as a signal through a posted call, which does nothing once the object is
 * gone.
 */
#include "shell/device/SMSRetriever.h"

#include <QPointer>

#include "platform/Clock.h"

void SMSRetriever::StartService() {
  StopService();
  qInfo("SmsRetriever: SmsCallback created");
  _listening = _inbox.Listen([self = QPointer(this)](const QString& message) {
    Clock::Instance().Post([self, message] {
      if (self) emit self->SmsEvent(message);
    });
  });
}
