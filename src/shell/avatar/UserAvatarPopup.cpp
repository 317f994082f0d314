/*
 * Fetches the common avatars each time the popup opens and saves the marked one by its name.
 * Selected is an index into Avatars: tile clicks set it, SaveImage reads it and Close puts it back
 * to -1. A photo of the user's own goes through _upload instead, which gets Close as a callback.
 */
#include "shell/avatar/UserAvatarPopup.h"

#include "backend/api/Api.h"
#include "backend/signin/UserDataManager.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/media/SoundManager.h"

UserAvatarPopup::UserAvatarPopup(Gallery& gallery)
    : Screen("Avatar/UserAvatarPopupView", Look::Dialog),
      Selected(-1),
      Avatars([](const Model::UsersCommonAvatar& avatar, int) {
        return QVariantMap{{"Name", avatar.Name}, {"Url", avatar.Url}};
      }),
      _upload(gallery) {}

void UserAvatarPopup::Open() {
  if (IsOpen) Close();
  AnalyticsManager::Event("profilna_slika");
  Avatars.Clear();
  Avatars.IsLoading = true;
  Show();
  Send(
      Api::Instance().UsersCommonAvatars(), this,
      [this](const std::vector<Model::UsersCommonAvatar>& avatars) { Avatars.Set(avatars); },
      [this](const Failure& failure) {
        Avatars.IsLoading = false;
        Api::ErrorPopup(failure);
      });
}

void UserAvatarPopup::Close() {
  SoundManager::Instance().PlaySoundSFX(SOUND_NAME::Button);
  Selected = -1;
  Hide();
}

void UserAvatarPopup::SaveImage() {
  SoundManager::Instance().PlaySoundSFX(SOUND_NAME::Button);
  const Model::UsersCommonAvatar* avatar = Avatars.At(Selected);
  // A selection that yields no avatar turns the button into a plain close, with nothing sent.
  if (avatar == nullptr) return Close();
  // A second click during a save ends here. Both answers lower the flag, so a failed save can be
  // tried again.
  if (std::exchange(_saving, true)) return;
  Send(
      Api::Instance().SetUserAvatar(avatar->Name), this,
      [this](const Model::User& user) {
        _saving = false;
        UserDataManager::Instance().SetMe(user);
        Close();
      },
      [this](const Failure& failure) {
        _saving = false;
        Api::ErrorPopup(failure);
      });
}

void UserAvatarPopup::UplodImage() {
  _upload.UplodImage([this] { Close(); });
}
