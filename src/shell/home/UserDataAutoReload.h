#pragma once

#include "platform/Subscription.h"
#include "shell/ui/ViewState.h"

namespace Scripts::Homes {

// The current user's name, avatar and balances as texts. Any view may create one, and it follows the user.
class UserDataAutoReload : public QObject {
  Q_OBJECT
  QML_ELEMENT
  VIEW_STATE(QString, UserNameText)
  VIEW_STATE(QString, AvatarUrl)
  VIEW_STATE(QString, TokensText)
  VIEW_STATE(QString, DiamondText)
  VIEW_STATE(QString, JokersText)
  VIEW_STATE(QString, SwappersText)
  VIEW_STATE(bool, SwappersHolder)

 public:
  explicit UserDataAutoReload(QObject* parent = nullptr);

  void UpdateData();

 private:
  Subscription _avatar;
};

}  // namespace Scripts::Homes
