/*
 * Places the shop in the hub's shared page, reloads its plans on voucher updates, starts the
 * purchaser and opens the payment history from the profile.
 */
#pragma once

#include "backend/realtime/ApiSocketIO.h"
#include "commerce/payouts/PaymentHistoryPopup.h"
#include "commerce/payouts/PayoutPopup.h"
#include "commerce/shop/BuyShopItemPopup.h"
#include "commerce/shop/Purchaser.h"
#include "commerce/shop/ShopPage.h"
#include "main/HubScreens.h"
#include "platform/Clock.h"
#include "social/profile/UserProfile.h"

struct ShopScreens {
  explicit ShopScreens(HubScreens& hub) {
    hub.Home.AuctionsShopPage.SetContent(Scripts::Homes::AuctionsShopPage::Shop, Shop);
    /* The socket outlives the scene. With Shop as the context, Qt drops the connection when Shop
       goes, so the lambda never uses a dead object. */
    QObject::connect(&ApiSocketIO::Instance(), &ApiSocketIO::OnVoucherUpdate, &Shop, [this] { Shop.LoadPlans(); });
    /* Posted, so that the purchaser starts only after this constructor has returned, and not at
       all if Shop is gone by then. */
    Clock::Instance().Post(&Shop, [] { Scripts::Shop::Purchaser::Instance().Start(); });

    using Scripts::Profile::UserProfile;
    QObject::connect(&UserProfile::Instance(), &UserProfile::PaymentsRequested, &History, [this] { History.Open(); });
    QObject::connect(&UserProfile::Instance(), &UserProfile::Dismissed, &History, &Screen::Close);
  }

  Scripts::Shop::ShopPage Shop;
  Scripts::Shop::BuyShopItemPopup Confirmation;
  Scripts::Shop::VoucherPopup Voucher;
  Scripts::Shop::ChequePopup Cheque;
  Scripts::Profile::PaymentHistoryPopup History;
};
