#pragma once

#include <QObject>

#include "backend/model/User.h"
#include "backend/rest/Error.h"
#include "platform/Service.h"

// The signed-in user.
class UserDataManager : public QObject, public Service<UserDataManager> {
  Q_OBJECT

 public:
  using User = Scripts::Model::User;

  const std::optional<User>& Me() const { return _me; }
  void SetMe(std::optional<User> user);
  // For a change in place, which raises no event. Null while there is no user.
  User* EditMe() { return _me ? &*_me : nullptr; }

  // Fetches the user again. onLoaded runs once Me is replaced and before OnUpdate; a failure shows nothing. The call
  // outlives every screen, so a handler must check that what it touches is still there. Neither runs if the user has
  // changed meanwhile.
  void LoadMe(std::function<void(const User&)> onLoaded = {}, FailureHandler onFailure = {});

  bool isAvatarSet() const;
  void SetAvatarSet(bool isSet);
  bool isUsernameSet() const;
  void SetUsernameSet(bool isSet);

 signals:
  void OnUpdate();

 private:
  std::optional<User> _me;
};
