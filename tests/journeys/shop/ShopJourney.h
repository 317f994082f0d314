/*
 * Gives the shop tests a launch that ends on the loaded shop page, balances read from the server,
 * and a way to close one-button popups.
 */
#pragma once

#include "support/window/Journey.h"

struct ShopJourney : Journey {
  void LaunchToShop(const QString& username = "medena_mila") {
    LaunchToHub(username);
    Tap("Nav_SHOP");
    Tap("home_tab_shop");
    SeeText("jokers_plan_101", "119 RSD");
  }

  int Balance(const QString& currency, const QString& username = "medena_mila") const {
    return Server.User(username)[currency].toInt();
  }

  void Dismiss(const QString& popupKey) { Tap("Popup_" + popupKey + "/OneButton"); }
};
