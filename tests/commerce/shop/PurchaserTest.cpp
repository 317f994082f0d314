/*
 * Follows a store purchase from the tap through the receipt to the credit on the server, and
 * checks when the store is told that it is done. A purchase stays in Store.Pending until it is
 * confirmed, and whatever is left there is delivered again later. Confirming too early would lose
 * the buyer's money, and never confirming would repeat the credit for ever. The tests therefore
 * tell a restart of the app within a process from a new process in which the store connects
 * afresh.
 */
#include "commerce/shop/Purchaser.h"
#include "commerce/shop/ShopFixture.h"
#include "platform/desktop/SimulatedStore.h"
#include "shell/app/App.h"

using Scripts::Shop::Purchaser;

struct StorePurchases : ShopFixture {
  static constexpr auto kCredit = "POST /shop/jokers/products/google";
  // The receipt is JSON inside JSON: Payload is a string that holds an object, whose json member
  // is again a string that holds the purchase token. Each level has to be parsed on its own.
  static constexpr auto kReceipt = R"({"Payload": "{\"json\": \"{\\\"purchaseToken\\\": \\\"tajna\\\"}\"}"})";

  void Connect() {
    // The product big is not marked as available, so it has a price but cannot be bought.
    Store.Connect({{.Id = "small", .AvailableToPurchase = true, .LocalizedPriceString = "119 RSD"},
                   {.Id = "big", .LocalizedPriceString = "699 RSD"}});
    Time.Advance();
  }

  // Connecting the store again is what makes this a new process; Restart leaves the connection as
  // it is.
  void StartProcess() {
    LaunchToHub();
    Connect();
  }

  void Restart() {
    App::Restart();
    Time.Advance();
  }

  void Buy(const QString& receipt = kReceipt) {
    Purchaser::Instance().BuyProductID("small");
    // The payment needs a purchase that has been started, and the time step lets the receipt be
    // handled.
    Store.Pay(receipt);
    Time.Advance();
  }
};

TEST_F(StorePurchases, StorePricesReachTheShopPageOfTheCurrentScene) {
  LaunchToHub();
  // The restart makes sure that the prices reach the page now on screen and not the one from
  // before it.
  Restart();
  Shop().LoadPlans();
  Time.Advance();
  EXPECT_EQ(Tiles(Shop().JokerProducts, "price"), "$0.99 $5");
  // The store is not connected yet, so this tap starts nothing, not even later. The last line of
  // the test counts it too.
  Purchaser::Instance().BuyProductID("small");

  int redraws = 0;
  QObject::connect(&Shop().JokerProducts, &RowModel::modelReset, [&] { ++redraws; });
  Connect();
  // Both products come in one go, so the list is rebuilt once and not once per price. The product
  // without a store price for sale keeps the one from the catalogue.
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(Tiles(Shop().JokerProducts, "price"), "119 RSD $5");
  EXPECT_EQ(Store.Registered, QStringList({"small", "big"}));
  Purchaser::Instance().BuyProductID("big");
  EXPECT_TRUE(Store.Started.empty());
}

TEST_F(StorePurchases, APurchaseIsConfirmedOnlyWhenCreditedOrRefusedForGood) {
  // True marks the replies that settle a purchase: it was credited, or asking again would not
  // change the refusal. No connection (0), a lost login, a rate limit and server errors may pass,
  // so those purchases stay pending.
  const std::map<int, bool> confirmed{{200, true},  {400, true},  {409, true},  {0, false},  {401, false},
                                      {408, false}, {429, false}, {500, false}, {503, false}};
  // The refresh's own refusal says nothing about the purchase.
  Http.Always("POST /oauth/token", "", 403);
  for (const auto& [status, isConfirmed] : confirmed) {
    // A purchase left unconfirmed by the round before would be delivered again and spoil the
    // count.
    Store.Pending.clear();
    StartProcess();
    Buy();
    EXPECT_EQ(Store.Pending.size(), 1U);
    Reply(kCredit, "", status);
    EXPECT_EQ(Store.Pending.empty(), isConfirmed) << status;
  }
  EXPECT_EQ(Http.Value(kCredit, "purchaseToken"), "tajna");
  // The purchase token must not appear in the log.
  EXPECT_FALSE(Log.Has("tajna"));
}

TEST_F(StorePurchases, AFailedCreditWaitsForItsBuyerAndCountsAsOnePurchase) {
  StartProcess();
  Buy();
  Restart();
  Reply(kCredit, "", 500);

  // Another user is now logged in. Neither a restart nor a new process may credit the purchase to
  // them, so the count stays at one.
  PatchMe(R"({"id": 2})");
  Restart();
  StartProcess();
  EXPECT_EQ(Http.Count(kCredit), 1);

  // With the buyer back, a restart is enough to send the credit again. Once it succeeds nothing is
  // left to send, and the count ends at two.
  PatchMe(R"({"id": 1})");
  Restart();
  Reply(kCredit);
  EXPECT_EQ(OpenPopup(), "purchase_complete");
  Restart();
  StartProcess();
  EXPECT_EQ(Http.Count(kCredit), 2);
  EXPECT_EQ(Log.Lines().filter("ProcessPurchase").size(), 2);
  // Two credit requests were sent, but the purchase is reported once to each of the two services.
  EXPECT_EQ((Analytics.Events + AppEvents.Events).filter(QRegularExpression("^purchase")).size(), 2) << "one each";
}

TEST_F(StorePurchases, ACreditThatKeepsRestartingTheAppIsLeftToTheNextProcess) {
  Http.Always(kCredit, "", 503);
  StartProcess();
  Buy();
  // The bound keeps an endless cycle of error and restart from hanging the test. The cycle has to
  // stop by itself earlier, leaving no popup and the purchase still pending.
  for (int round = 0; round < 5 && OpenPopup() == "api_error"; ++round) {
    Popup::Instance().OneButton_OnClick();
    Time.Advance();
  }
  EXPECT_EQ(OpenPopup(), "");
  EXPECT_EQ(Store.Pending.size(), 1U);
}

TEST_F(StorePurchases, AnUnreadableReceiptStaysPending) {
  StartProcess();
  // The receipts fail at different levels: empty, cut off, not an object, a payload that is not
  // JSON, and a payload without a token.
  for (const char* receipt : {"", "{", "[]", R"({"Payload": "x"})", R"({"Payload": "{\"json\": \"{}\"}"})"}) {
    // Closing the popup first makes sure that the error seen below comes from this receipt.
    Popup::Instance().Close();
    Buy(receipt);
    EXPECT_EQ(OpenPopup(), "error") << receipt;
  }
  EXPECT_EQ(Store.Pending.size(), 5U);
  EXPECT_EQ(Http.Count(kCredit), 0);
}

TEST_F(StorePurchases, EveryStoreFailureButCancellingIsExplained) {
  StartProcess();
  Store.Listener->OnPurchaseFailed({}, "UserCancelled");
  EXPECT_EQ(OpenPopup(), "");
  for (const char* reason : {"PurchasingUnavailable", "ExistingPurchasePending", "DuplicateTransaction",
                             "ProductUnavailable", "PaymentDeclined", "Unknown"}) {
    Store.Listener->OnPurchaseFailed({}, reason);
    // The raw reason must not be shown to the player as it is.
    EXPECT_NE(Popup::Instance().Text.value(), reason);
  }
}

TEST_F(StorePurchases, TheSimulatedStoreDoesNotExistInProduction) {
  LaunchToHub();
  const Config production;
  SimulatedStore store(production, Http);
  const size_t requests = Http.Sent.size();
  // The result is kept in a variable so that the subscription lasts until the checks are done. The
  // store reports the failure to its listener and sends no request.
  const Subscription listening = store.Initialize(*Store.Listener, {"small"});
  EXPECT_TRUE(Log.Has("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
  EXPECT_EQ(Http.Sent.size(), requests);
}
