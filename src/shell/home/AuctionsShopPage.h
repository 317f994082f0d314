/*
 * Puts the auctions and the shop on one page with two tabs and lets callers select or query
 * either.
 */
#pragma once

#include "shell/app/App.h"
#include "shell/ui/TwoTabPage.h"

namespace Scripts::Homes {

class AuctionsShopPage : public TwoTabPage {
 public:
  // The order must match the title keys given to TwoTabPage.
  enum Tab { Auctions, Shop };

  AuctionsShopPage() : TwoTabPage({"home_tab_auctions", "home_tab_shop"}, App::Instance().ApiConfig().AuctionEnabled) {}

  void ShowAuctions() { Select(Auctions); }
  void ShowShop() { Select(Shop); }
  bool AuctionsIsActive() const { return ActiveTab.value() == Auctions; }
  bool ShopIsActive() const { return ActiveTab.value() == Shop; }
};

}  // namespace Scripts::Homes
