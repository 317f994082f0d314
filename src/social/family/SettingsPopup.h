#pragma once

#include "backend/model/User.h"
#include "platform/Subscription.h"
#include "shell/ui/Screen.h"

namespace Scripts::Family {

// Removes a member from the family, or the user from it.
class SettingsPopup : public Screen {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(QString, Username)
  VIEW_STATE(QString, AvatarUrl)
  VIEW_STATE(QString, KickOutBtnText)

 public:
  SettingsPopup() : Screen("Family/SettingsPopupView", Look::Dialog) {}

  // The action runs after a successful removal.
  void Open(const Model::User& user, Action action);

  Q_INVOKABLE void KickOut_OnClick();

 private:
  QString ForWhom(const QString& key) const { return _isMe ? key + "_me" : key; }
  void KickOut();

  qint64 _userId = 0;
  bool _isMe = false;
  Action _action;
};

}  // namespace Scripts::Family
