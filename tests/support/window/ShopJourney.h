#pragma once

#include "support/window/Journey.h"

// What a player does in the shop, for the shop's journeys and for the tests that take the window through it.
struct ShopJourney : Journey {
  static constexpr auto kPersonalNumber = "0101994715013";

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

  // The fields of a payout form that every prize asks for, and the consent.
  void FillRecipient(const QString& fullName = "Mila Petrović") {
    Type("fullName", fullName);
    Type("personalNumber", kPersonalNumber);
    Type("streetName", "Bulevar oslobođenja");
    Type("streetNumber", "12");
    Type("place", "Novi Sad");
    Type("municipality", "Novi Sad");
    Tap("PrivacyToggle");
  }

  void FillAccount() {
    Type("accountNumber_1", "160");
    Type("accountNumber_2", "5100100123456");
    Type("accountNumber_3", "78");
  }
};
