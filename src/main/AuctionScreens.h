/*
 * Places the auction list in the hub's shared shop page and holds the auction popups beside it.
 */
#pragma once

#include "commerce/auctions/AuctionList.h"
#include "commerce/auctions/BidPopup.h"
#include "commerce/auctions/FormPopup.h"
#include "commerce/auctions/InfoPopup.h"
#include "commerce/auctions/QuestionPopup.h"
#include "main/HubScreens.h"

struct AuctionScreens {
  explicit AuctionScreens(HubScreens& hub) {
    using Scripts::Auctions::CardScreen;
    hub.Home.AuctionsShopPage.SetContent(Scripts::Homes::AuctionsShopPage::Auctions, List);
    /* Both ends are used as CardScreen, so what Details reports goes straight into the list's
       SetData. */
    QObject::connect(&Details, &CardScreen::OnSelfUpdate, &List, &CardScreen::SetData);
  }

  Scripts::Auctions::AuctionList List;
  Scripts::Auctions::InfoPopup Details;
  Scripts::Auctions::BidPopup Bid;
  Scripts::Auctions::QuestionPopup Question;
  Scripts::Auctions::FormPopup Delivery;
};
