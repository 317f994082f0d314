#pragma once

#include "backend/model/User.h"
#include "shell/avatar/UplodAvatarImage.h"
#include "shell/ui/Rows.h"
#include "shell/ui/Screen.h"

// Offers the server's common avatars, and the way to a photo of the user's own.
class UserAvatarPopup : public Screen {
  Q_OBJECT
  QML_SCREEN
  VIEW_PART(RowModel, Avatars)
  // The index of the marked tile, or -1.
  VIEW_STATE(int, Selected)

 public:
  explicit UserAvatarPopup(Gallery& gallery);

  void Open();
  void Close() override;

  Q_INVOKABLE void OnAvatarItemClick(int index) { Selected = index; }
  Q_INVOKABLE void SaveImage();
  Q_INVOKABLE void UplodImage();

  Rows<Scripts::Model::UsersCommonAvatar> Avatars;

 private:
  void OnHidden() override { _upload.Abandon(); }

  Scripts::Auth::UplodAvatarImage _upload;
  bool _saving = false;
};
