#pragma once

#include "backend/signin/UserDataManager.h"

namespace Scripts::TriviaQuizzes {

inline bool IsMe(const std::optional<Model::User>& user) {
  const auto& me = UserDataManager::Instance().Me();
  return user && me && user->Id == me->Id;
}

// What the rows of the winners and of the rankings share.
inline QVariantMap PresentPlayer(const std::optional<Model::User>& user, const QString& award) {
  return {{"name", user ? user->Username : QString()},
          {"avatarUrl", user ? user->AvatarUrl : QString()},
          {"mine", IsMe(user)},
          {"award", award}};
}

}  // namespace Scripts::TriviaQuizzes
