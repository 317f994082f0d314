/*
 * Checks the shop page: how long it keeps the catalogue, what it shows of it, and how a package is
 * bought. Launching loads the catalogue once, and later visits and socket messages ask again only
 * when it has grown old. Buying goes from a tap on a tile through a check of the balance to the
 * confirmation popup, which sends the request. Expected request counts therefore include the one
 * from the launch.
 */
#include "commerce/shop/ShopFixture.h"
#include "shell/home/Home.h"

using Scripts::Homes::Home;
using Scripts::Shop::ShopPage;

struct ShopTab : ShopFixture {
  void Visit() {
    // Leaving for another page first makes the next line a real visit even when the shop is
    // already open.
    Home::Instance().Page("VIDEO");
    Home::Instance().Page("SHOP", "SHOP");
    Time.Advance();
  }

  void Reload(const QByteArray& catalogue) {
    Http.Always(kCatalogue, catalogue);
    // The second argument forces the load, which would otherwise be skipped while the catalogue is
    // fresh.
    Shop().LoadPlans({}, true);
    Time.Advance();
  }
};

TEST_F(ShopTab, KeepsTheCatalogueForFifteenMinutesAndThroughAFailure) {
  LaunchToHub();
  Visit();
  // The tiles are sorted by price: 100, 1000 and 1001. A round thousand becomes 1kg, and 1001
  // keeps two decimals as 1.00kg. The amounts below follow the same order.
  EXPECT_EQ(Tiles(Shop().Diamonds, "price"), "100g 1kg 1.00kg");
  EXPECT_EQ(Tiles(Shop().Diamonds, "count"), "1 5 9");
  Time.Advance(14min);
  Visit();
  Receive("VOUCHER_UPDATE");
  EXPECT_EQ(Http.Count(kCatalogue), 1);

  // At 16 minutes the catalogue is too old and is asked for. The failure keeps the three old tiles
  // but does not count as a refresh, so the visit asks again, which makes three requests.
  Time.Advance(2min);
  Http.Always(kCatalogue, "", 500);
  Receive("VOUCHER_UPDATE");
  EXPECT_EQ(OpenPopup(), "api_error");
  EXPECT_EQ(Shop().Diamonds.Count.value(), 3);
  Visit();
  EXPECT_EQ(Http.Count(kCatalogue), 3);
}

TEST_F(ShopTab, LeavesOutWhatTheServerHasTurnedOff) {
  PatchConfig(R"({"chequeEnabled": false, "challengeAccessible": false})");
  LaunchToHub();
  // Counts are not negative, so a sum of 0 proves that each of the three lists is empty.
  EXPECT_EQ(Shop().BankCheques.Count + Shop().SwappersForJokers.Count + Shop().SwappersForTokens.Count, 0);
  EXPECT_EQ(Shop().Vouchers.Count.value(), 2);
}

TEST_F(ShopTab, AReloadKeepsTheVouchersInPlaceAndNeverStrandsTheTab) {
  LaunchToHub();
  Visit();
  // The server now puts voucher 3 first, but voucher 2 was there before and keeps its place ahead
  // of it. The cheque has no payment method and lands among the postal ones.
  Reload(R"({"vouchers": [{"id": 3}, {"id": 2}], "cheques": [{"id": 1}]})");
  EXPECT_EQ(Tiles(Shop().Vouchers, "tile"), "vouchers_plan_2 vouchers_plan_3");
  EXPECT_EQ(Shop().PostCheques.Count.value(), 1);
  Reload(R"({"cheques": [{"id": 1}]})");
  // The tab that was open has lost its contents, so the page moves to one that it can show, and
  // moves back below when only vouchers are left.
  EXPECT_EQ(Shop().ActiveTab.value(), ShopPage::PrizeTab::Bank);
  Reload(R"({"vouchers": [{"id": 3}]})");
  EXPECT_EQ(Shop().ActiveTab.value(), ShopPage::PrizeTab::Vouchers);
}

TEST_F(ShopTab, AFreeChequeShowsItsPrice) {
  LaunchToHub();
  Reload(R"({"cheques": [{"id": 1, "amount": 2500, "price": 0, "paymentMethod": "BANK"},
                         {"id": 2, "amount": 1000, "price": 1200, "paymentMethod": "BANK"}]})");
  EXPECT_EQ(Tiles(Shop().BankCheques, "amount"), "2.500 1.000");
  // A price of 0 has to appear as 0 and not as an empty label.
  EXPECT_EQ(Tiles(Shop().BankCheques, "price"), "0 1.200");
}

TEST_F(ShopTab, TheChequeOfferTicksInItsLastHourAndReloadsAtItsEnd) {
  PatchConfig(R"({"chequeExpiration": ")" + ToUtc(Time.Now() + 90min).toString(Qt::ISODateWithMs).toUtf8() + "\"}");
  LaunchToHub();
  Time.Advance(80min);
  // With more than an hour left at launch the text does not tick, so after 80 minutes it still
  // reads 01:30h. The visit refreshes it, and from then on it counts down.
  EXPECT_TRUE(Shop().ChequesTimerText.value().endsWith("01:30h")) << Shop().ChequesTimerText.value();
  Visit();
  Time.Advance(1min);
  EXPECT_TRUE(Shop().ChequesTimerText.value().endsWith("09:01m")) << Shop().ChequesTimerText.value();
  Time.Advance(10min);
  EXPECT_EQ(Shop().ChequesTimerText.value(), "");
  // One load at launch, one at the visit after 80 minutes and one when the offer ends.
  EXPECT_EQ(Http.Count(kCatalogue), 3);
}

TEST_F(ShopTab, ABalanceIsShortOnlyBelowThePriceInItsOwnCurrency) {
  LaunchToHub();
  // Index 2 costs 1001 and is refused, while index 1 costs 1000 and is accepted at the end: a
  // balance equal to the price is enough.
  Shop().BuyDiamondsPackage(2);
  EXPECT_EQ(OpenPopup(), "shop_no_tokens");
  Shop().BuySwapperJokerPackage(1);
  EXPECT_EQ(OpenPopup(), "shop_no_jokers");
  EXPECT_FALSE(Confirmation().IsOpen);
  Shop().BuyDiamondsPackage(1);
  EXPECT_TRUE(Confirmation().IsOpen);
}

// Taps index 0 of each list. For diamonds that is the cheapest package, id 2 with an amount of 1,
// hence the route ending in 2 and the event novcic_1.
TEST_F(ShopTab, EachPackageIsBoughtOncePerPressAndCanBeTriedAgainAfterAFailure) {
  const struct {
    void (ShopPage::*Tap)(int);
    QString Route;
    QString Event;
  } kinds[] = {
      {&ShopPage::BuyDiamondsPackage, "POST /shop/diamonds/packages/2", "novcic_1"},
      {&ShopPage::BuyJokersPackage, "POST /shop/jokers/packages/4", "joker_2"},
      {&ShopPage::BuySwapperJokerPackage, "POST /shop/swappers/joker-packages/5", "maslacak_joker_6"},
      {&ShopPage::BuySwapperTokenPackage, "POST /shop/swappers/token-packages/7", "maslacak_token_4"},
  };
  LaunchToHub();
  for (const auto& [tap, route, event] : kinds) {
    Analytics.Events.clear();
    (Shop().*tap)(0);
    // The refusal leaves the popup open for another try, and the success closes it. The second
    // press in each round falls while the request is open and must not send another.
    for (const int status : {400, 200}) {
      Confirmation().Buy_OnClick();
      Confirmation().Buy_OnClick();
      Reply(route, "", status);
      EXPECT_EQ(Confirmation().IsOpen.value(), status == 400);
    }
    // The popup is closed by now, so this press adds no request: the two that count are the
    // refused and the accepted one. The confirm event is reported once for both.
    Confirmation().Buy_OnClick();
    Time.Advance();
    EXPECT_EQ(Http.Count(route), 2) << route;
    EXPECT_EQ(Analytics.Events, QStringList({event, event + "_confirm"}));
  }
}
