/*
 * Mirrors the signed-in user's record as ready-made texts for views. It fills them once at
 * construction and again on each OnUpdate of UserDataManager.
 */
#include "shell/home/UserDataAutoReload.h"

#include "backend/signin/UserDataManager.h"
#include "shell/app/App.h"
#include "shell/media/HttpImage.h"

namespace Scripts::Homes {

UserDataAutoReload::UserDataAutoReload(QObject* parent) : QObject(parent) {
  connect(&UserDataManager::Instance(), &UserDataManager::OnUpdate, this, &UserDataAutoReload::UpdateData);
  UpdateData();
}

void UserDataAutoReload::UpdateData() {
  const auto& me = UserDataManager::Instance().Me();
  // While no user is loaded, the texts keep their last values.
  if (!me) return;
  UserNameText = me->Username;
  TokensText = App::ToEngineeringNotation(me->Tokens, true);
  DiamondText = App::ToEngineeringNotation(me->Diamonds, false);
  JokersText = App::ToEngineeringNotation(me->Jokers, false);
  SwappersText = App::ToEngineeringNotation(me->Swappers, false);
  SwappersHolder = App::Instance().ApiConfig().ChallengeAccessible;

  // HttpImage::Get calls nothing for an empty URL, so the address has to be cleared here.
  if (me->AvatarUrl.isEmpty()) AvatarUrl = QString();
  // The view gets the address once the picture is in the cache, so the old one stays until then.
  _avatar = HttpImage::Instance().Get(me->AvatarUrl, [this, url = me->AvatarUrl](const QImage&) {
    // For a cached picture this runs inside Get, before _avatar is assigned.
    AvatarUrl = url;
    if (!UserDataManager::Instance().isAvatarSet()) UserDataManager::Instance().SetAvatarSet(true);
  });
}

}  // namespace Scripts::Homes
