#include "support/window/ShopJourney.h"

// A second voucher or cheque in one visit of the shop, after the first was sent or left at its confirmation. The form
// of the second comes up while the confirmation page of the first may still hold its rows, and each step of the second
// has to find its own.
struct SecondOrderInOneVisit : ShopJourney {
  // Fills in the form of the plan's prize for this recipient and goes on to its confirmation page.
  void Order(const QString& plan, const QString& fullName) {
    Tap(plan);
    FillRecipient(fullName);
    if (plan.startsWith("vouchers_")) {
      Type("email", "mila@primer.rs");
    } else {
      FillAccount();
    }
    Tap("Buy");
    SeeText("Confirm_fullName", fullName);
  }

  void Confirm(const QString& successKey, const QString& route) {
    const int sent = Server.Count(route);
    Tap("Confirm");
    Dismiss(successKey);
    Await("the order", [&] { return Server.Count(route) == sent + 1; });
  }

  // After a voucher the rating prompt lies over the payout history, after a cheque under it.
  void LeaveTheHistory(bool voucher) {
    if (voucher) Tap("NotNow");
    Tap("Back");
    if (!voucher) Tap("NotNow");
  }
};

TEST_F(SecondOrderInOneVisit, SendsASecondVoucherAfterAConfirmedOne) {
  LaunchToShop();
  Order("vouchers_plan_1", "Mila Petrović");
  Confirm("shop_buy_success_voucher", "POST /shop/vouchers/1");
  LeaveTheHistory(true);

  Order("vouchers_plan_2", "Jovana Petrović");
  Confirm("shop_buy_success_voucher", "POST /shop/vouchers/2");
  EXPECT_EQ(Server.Value("POST /shop/vouchers/2", "fullName"), "Jovana Petrović");
}

TEST_F(SecondOrderInOneVisit, SendsAVoucherAfterOneLeftAtItsConfirmation) {
  LaunchToShop();
  Order("vouchers_plan_1", "Mila Petrović");
  Tap("Back");
  Tap("Back");
  See("vouchers_plan_2");

  Order("vouchers_plan_2", "Jovana Petrović");
  Confirm("shop_buy_success_voucher", "POST /shop/vouchers/2");
  EXPECT_EQ(Server.Count("POST /shop/vouchers/1"), 0);
  EXPECT_EQ(Server.Value("POST /shop/vouchers/2", "fullName"), "Jovana Petrović");
}

TEST_F(SecondOrderInOneVisit, SendsASecondChequeAfterAConfirmedOne) {
  LaunchToShop();
  Tap("TabBank");
  Order("cheques_plan_1", "Mila Petrović");
  Confirm("shop_buy_success_cheques", "POST /shop/cheques/1");
  LeaveTheHistory(false);

  Order("cheques_plan_2", "Jovana Petrović");
  Confirm("shop_buy_success_cheques", "POST /shop/cheques/2");
  EXPECT_EQ(Server.Value("POST /shop/cheques/2", "fullName"), "Jovana Petrović");
}
