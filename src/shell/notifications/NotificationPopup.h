#pragma once

#include <deque>

#include "platform/Service.h"
#include "platform/Subscription.h"
#include "shell/notifications/Notification.h"
#include "shell/ui/Screen.h"

namespace Scripts::Notifications {

// A notification for a user who is busy: it takes no input from the screen below.
class NotificationBanner : public Screen {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(QString, BannerText)

 public:
  NotificationBanner() : Screen("Notifications/NotificationBannerView", Look::Banner, Layer::Notification) {}

  Q_INVOKABLE void ClickedBanner() {
    if (IsOpen) emit Clicked();
  }

 signals:
  void Clicked();
};

// Shows push notifications one at a time in the order they came, as this dialog or as the banner, and registers the
// device with the server. Its queue outlasts scenes and restarts, but not the user's sign-in.
class NotificationPopup : public Screen, public Service<NotificationPopup> {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(QString, Text)
  VIEW_STATE(QString, TopButtonText)
  VIEW_STATE(bool, TwoButtons)

 public:
  explicit NotificationPopup(PushClient& push);

  // False if they have to wait for one that is shown.
  bool Open(const std::vector<PushNotification>& received);

  Q_INVOKABLE void ClickedpButton();
  Q_INVOKABLE void ClickedBottomButton();

  NotificationBanner Banner;

 private:
  void processNext();
  void Present();
  void SetText(const QString& text);
  void WatchExpiry();
  void RunAction() const;
  void RemoveBanner();
  void Withdraw();
  void SetHeld(bool held);

  std::deque<Notification> _notifications;
  std::optional<Notification> _currentNotification;
  // While a scene loads, and while the shell restarts.
  bool _held = true;
  // The sign-in whose user the server sends to this device; none before the push client first gave a token.
  std::optional<int> _registeredFor;
  Subscription _otpTimer;
  Subscription _removal;
};

}  // namespace Scripts::Notifications
