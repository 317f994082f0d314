/*
 * Buys packages with in-game currency and in the store, and counts requests and balances to show
 * that nothing is paid or credited twice. Double taps, lost answers and failed credits are the
 * ways in which that could happen. The remaining tests feed the shop an unusual catalogue: thin,
 * empty, without auctions, or with amounts beyond 32 bits.
 */
#include "support/window/ShopJourney.h"

namespace {

constexpr auto kCredit = "POST /shop/jokers/products/google";

}  // namespace

TEST_F(ShopJourney, BuysEveryKindOfPackageOnceOnADoubleTap) {
  LaunchToShop();
  Screenshot("shop-top");
  // Pairs a tile with the goods named in its success popup; both swapper tiles lead to the same
  // one. The first element spells out the pair type so that the others can be plain braces.
  for (const auto& [tile, goods] : {std::pair<QString, QString>{"swapper_token_plan_2", "swapper"},
                                    {"swapper_joker_plan_2", "swapper"},
                                    {"jokers_plan_2", "jokers"},
                                    {"diamonds_plan_5", "diamonds"}}) {
    Tap(tile);
    See("BuyShopItemPopup");
    Screenshot("shop-confirm-" + tile);
    Tap("Buy", 2);
    See("Popup_shop_buy_success_" + goods);
    Screenshot("shop-bought-" + goods);
    Dismiss("shop_buy_success_" + goods);
    Screenshot("shop-after-" + tile);
  }
  Tap("NotNow");
  EXPECT_EQ(Server.Count("POST /shop/*"), 4);
  // Three prices for four purchases, because swapper_joker_plan_2 takes no tokens. That leaves
  // 149,000, too little for the package tapped next.
  EXPECT_EQ(Balance("tokens"), 248'500 - 5500 - 9000 - 85'000);
  SeeText("DiamondText", "13.4k");
  SeeText("JokersText", "16");
  SeeText("SwappersText", "21");

  Tap("diamonds_plan_6");
  See("Popup_shop_no_tokens");
  Screenshot("shop-no-tokens");
}

TEST_F(ShopJourney, DoesNotBuyAgainWhenTheConnectionDropsAfterThePurchase) {
  LaunchToShop();
  // The purchase takes effect and then the connection drops, so the app cannot know that it
  // succeeded. Reload must fetch the new balance without sending the purchase again.
  Server.Drop("POST /shop/diamonds/*", 1, DevServer::When::AfterEffect);
  Tap("diamonds_plan_1");
  Tap("Buy");
  Tap("ConnectionErrorPopup/Reload");
  SeeText("TokensText", "247kg");
  EXPECT_EQ(Server.Count("POST /shop/diamonds/*"), 1);
}

TEST_F(ShopJourney, BuysJokersInTheStore) {
  LaunchToShop();
  Tap("jokers_plan_102");
  SeeText("DescriptionText", "299 RSD");
  Screenshot("shop-confirm-product");
  Tap("Buy", 2);
  See("StoreDialog");
  Screenshot("shop-store");
  Tap("Cancel");

  Server.PatchConfig({{"storeDeclines", true}});
  Tap("jokers_plan_102");
  Tap("Buy");
  Tap("Pay");
  SeeText("PopupText", "Plaćanje je odbijeno");
  Dismiss("purchase_error");

  Server.PatchConfig({{"storeDeclines", false}});
  Tap("jokers_plan_102");
  Tap("Buy");
  Tap("Pay", 2);
  See("Popup_purchase_complete");
  Screenshot("shop-store-complete");
  Dismiss("purchase_complete");
  SeeText("JokersText", "29");
  // The cancelled dialog makes no purchase. The declined payment and the completed one make one
  // each, although Pay was tapped twice the last time.
  EXPECT_EQ(Server.Count("POST /store/purchases"), 2);
  // The token is taken from the crediting request itself and must not turn up in the log.
  EXPECT_FALSE(Log.Has(Server.Value(kCredit, "purchaseToken")));
}

TEST_F(ShopJourney, CreditsAFailedPurchaseOnceAtTheBuyersNextStart) {
  LaunchToShop();
  // The store has taken the payment, but the one attempt to credit it fails, so the balance stays
  // at 14 and the purchase remains pending.
  Server.Fail(kCredit, 500, 1);
  Tap("jokers_plan_101");
  Tap("Buy");
  Tap("Pay");
  Dismiss("api_error");
  EXPECT_EQ(Balance("jokers"), 14);

  LaunchToShop("brzi_bojan");
  // Still the failed attempt from before: another user's start must not claim the buyer's
  // purchase.
  EXPECT_EQ(Server.Count(kCredit), 1);

  // This time the server credits it, but its answer is lost.
  Server.Fail(kCredit, 504, 1, DevServer::When::AfterEffect);
  Launch("medena_mila");
  Dismiss("api_error");

  Launch("medena_mila");
  // This start sends the purchase once more. The server has credited it already, so the jokers end
  // at 14 + 5 = 19 and not at 24, and the purchase leaves the pending list.
  Dismiss("purchase_complete");
  Await("the confirmation", [this] { return Server.Control("pendingPurchases").toArray().isEmpty(); });
  EXPECT_EQ(Balance("jokers"), 19);
  EXPECT_EQ(Balance("jokers", "brzi_bojan"), 3);
}

TEST_F(ShopJourney, ShowsWhatIsLeftOfAThinCatalogue) {
  // The cheque names no payment method and is listed under TabPost, while the tab that opens first
  // says that it has none.
  Server.Answer("GET /shop", R"({"cheques": [{"id": 1, "amount": 250000, "price": 275000, "color": "#102040"}]})");
  LaunchToHub();
  Tap("Nav_SHOP");
  Tap("home_tab_shop");
  SeeText("nema ovakvih čekova");
  Tap("TabPost");
  See("cheques_plan_1");
  EXPECT_EQ(CountOf("TabVouchers") + CountOf("DiamondsHolder"), 0);
  Screenshot("shop-thin");

  Server.ClearFaults();
  Server.Answer("GET /shop", "{}");
  LaunchToHub();
  Tap("Nav_SHOP");
  Tap("home_tab_shop");
  See("ShopPage/NoItems");
  Screenshot("shop-empty");
}

TEST_F(ShopJourney, StandsAloneWithAuctionsOff) {
  Server.PatchConfig({{"auctionEnabled", false}});
  LaunchToHub();
  Tap("Nav_SHOP");
  SeeText("jokers_plan_101", "119 RSD");
  // The sum covers the screen and the traffic: no tabs, no auction rows and no request for
  // auctions either.
  EXPECT_EQ(CountOf("TabsHolder") + CountOf("Data-0") + Server.Count("GET /auctions*"), 0);
  Screenshot("shop-alone");
  Tap("diamonds_plan_1");
  Tap("Buy");
  See("Popup_shop_buy_success_diamonds");
}

TEST_F(ShopJourney, FitsLongNamesAndTenDigitAmounts) {
  // 2,147,483,647 is the largest signed 32-bit number, and the prices of 9,876,543,210 lie beyond
  // it, so an amount squeezed into an int would show up wrong.
  Server.Answer("GET /shop", R"({
    "vouchers": [{"id": 1, "name": "Hipermarket Zlatna košnica iz Novog Sada", "amount": 2147483647,
                  "price": 9876543210, "description": "Vaučer za sve u prodavnici."}],
    "cheques": [{"id": 2, "amount": 9876543210, "price": 9876543210, "paymentMethod": "BANK"}],
    "diamondPackages": [{"id": 3, "amount": 2147483647, "price": 9876543210}],
    "jokerPackages": [{"id": 4, "amount": 2147483647, "price": 9876543210}]})");
  // The balances exceed the prices, so a purchase gets as far as its form or confirmation.
  Server.PatchUser("medena_mila", {{"tokens", qint64{99'876'543'210}}, {"diamonds", qint64{99'876'543'210}}});
  LaunchToHub();
  Tap("Nav_SHOP");
  Tap("home_tab_shop");
  SeeText("vouchers_plan_1", "2.147.483.647 RSD");
  Screenshot("shop-long");
  Tap("diamonds_plan_3");
  SeeText("DescriptionText", "2.147.483.647");
  Screenshot("shop-long-confirm");
  Tap("Close");
  Tap("vouchers_plan_1");
  See("VoucherPopup");
  Screenshot("payouts-long-voucher");
}
