#pragma once

#include "platform/Service.h"
#include "shell/notifications/INotificationScreens.h"
#include "shell/notifications/Notification.h"

namespace Scripts::Notifications {

// Leads a confirmed notification to its screen, for as long as the hub's scene lasts.
class NotificationMenager : public QObject, public Service<NotificationMenager> {
 public:
  NotificationMenager(PushClient& push, INotificationScreens& screens);

  // An unknown code does nothing, and neither does a target that should be an id and is not.
  void Route(const Notification& notification);

  INotificationScreens& Screens;

 private:
  void ShowReferrals(std::optional<int> tab);
  void ShowTeam();
  void ConfirmWebSignIn(const Notification& notification);
};

}  // namespace Scripts::Notifications
