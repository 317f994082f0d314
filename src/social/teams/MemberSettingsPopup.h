#pragma once

#include "backend/model/User.h"
#include "platform/Subscription.h"
#include "shell/ui/Screen.h"

namespace Scripts::Teams {

// Where a member leaves the team, or the owner removes one.
class MemberSettingsPopup : public Screen {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(QString, Username)
  VIEW_STATE(QString, AvatarUrl)
  VIEW_STATE(QString, TeamRole)
  VIEW_STATE(bool, IsMine)

 public:
  MemberSettingsPopup() : Screen("Teams/MemberSettingsPopupView", Look::Dialog) {}

  // The action runs once the user is out of the team.
  void Open(const Model::User& user, Model::TeamRoleType role, Action action);
  Q_INVOKABLE void KickOut_OnClick();

 private:
  void KickOut();

  qint64 _userId = 0;
  Action _action;
  bool _isSending = false;
};

}  // namespace Scripts::Teams
