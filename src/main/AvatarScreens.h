/*
 * Opens the avatar chooser, built on the gallery it is given, when the hub asks for it.
 */
#pragma once

#include "main/HubScreens.h"
#include "shell/avatar/UserAvatarPopup.h"

struct AvatarScreens {
  AvatarScreens(HubScreens& hub, Gallery& gallery) : Chooser(gallery) {
    QObject::connect(&hub.Home, &Scripts::Homes::Home::AvatarRequested, &Chooser, &UserAvatarPopup::Open);
  }

  UserAvatarPopup Chooser;
};
