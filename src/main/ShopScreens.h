#pragma once

#include "backend/realtime/ApiSocketIO.h"
#include "commerce/payouts/PaymentHistoryPopup.h"
#include "commerce/payouts/PayoutPopup.h"
#include "commerce/shop/BuyShopItemPopup.h"
#include "commerce/shop/Purchaser.h"
#include "commerce/shop/ShopPage.h"
#include "main/HubScreens.h"
#include "platform/Clock.h"

struct ShopScreens {
  explicit ShopScreens(HubScreens& hub) {
    hub.Home.AuctionsShopPage.SetContent(Scripts::Homes::AuctionsShopPage::Shop, Shop);
    QObject::connect(&ApiSocketIO::Instance(), &ApiSocketIO::OnVoucherUpdate, &Shop, [this] { Shop.LoadPlans(); });
    Clock::Instance().Post(&Shop, [] { Scripts::Shop::Purchaser::Instance().Start(); });
  }

  Scripts::Shop::ShopPage Shop;
  Scripts::Shop::BuyShopItemPopup Confirmation;
  Scripts::Shop::VoucherPopup Voucher;
  Scripts::Shop::ChequePopup Cheque;
  Scripts::Profile::PaymentHistoryPopup History;
};
