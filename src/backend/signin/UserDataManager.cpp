/*
 * Holds the current user in memory and announces replacements through OnUpdate. The avatar and
 * username flags live apart from it in Preferences, under keys that name no user, so SetMe does
 * not reset them.
 */
#include "backend/signin/UserDataManager.h"

#include "backend/api/Api.h"
#include "platform/Preferences.h"

constexpr auto kAvatarSetKey = "did_set_avatar";
constexpr auto kUsernameSetKey = "did_set_username";

void UserDataManager::SetMe(std::optional<User> user) {
  _me = std::move(user);
  emit OnUpdate();
}

void UserDataManager::LoadMe(std::function<void(const User&)> onLoaded, FailureHandler onFailure) {
  // The generation is noted before the request and compared when the answer arrives, so an answer
  // for an earlier user neither overwrites _me nor reaches a handler.
  const auto isSameUser = [asked = Api::Instance().Generation()] { return asked == Api::Instance().Generation(); };
  Send(
      Api::Instance().GetMe(), this,
      [this, isSameUser, onLoaded = std::move(onLoaded)](const User& user) {
        if (!isSameUser()) return;
        _me = user;
        if (onLoaded) onLoaded(user);
        emit OnUpdate();
      },
      [isSameUser, onFailure = std::move(onFailure)](const Failure& failure) {
        if (onFailure && isSameUser()) onFailure(failure);
      });
}

// Any stored value other than 1 counts as not set.
bool UserDataManager::isAvatarSet() const { return Preferences::Instance().GetInt(kAvatarSetKey) == 1; }

void UserDataManager::SetAvatarSet(bool isSet) { Preferences::Instance().Set(kAvatarSetKey, isSet ? 1 : 0); }

bool UserDataManager::isUsernameSet() const { return Preferences::Instance().GetInt(kUsernameSetKey) == 1; }

void UserDataManager::SetUsernameSet(bool isSet) { Preferences::Instance().Set(kUsernameSetKey, isSet ? 1 : 0); }
