/*
 * Orders vouchers and cheques through their forms, then follows them into the payment history,
 * where a failed one is corrected. Request counts show that a double tap or a dropped connection
 * does not order twice. Personal and account numbers are searched for in the log and must not be
 * there. Two layout tests cover moving through the form by keyboard and fields that share a row.
 */
#include <QQuickItem>
#include <QQuickWindow>

#include "commerce/payouts/PaymentHistoryPopup.h"
#include "support/window/ShopJourney.h"

using Scripts::Profile::PaymentHistoryPopup;

struct PayoutsJourney : ShopJourney {};

TEST_F(PayoutsJourney, OrdersAVoucherOnceOnADoubleTap) {
  LaunchToShop();
  Tap("vouchers_plan_2");
  See("VoucherPopup");
  Screenshot("payouts-voucher-form");
  // Lacks a dot in the domain, so the form must refuse it. The single order counted at the end
  // shows that this attempt was not sent.
  Type("email", "mila@primer");
  Tap("Buy");
  SeeText("Imejl adresa nije ispravna.");
  Screenshot("payouts-voucher-invalid");

  FillRecipient();
  Type("email", "mila@primer.rs");
  Tap("Buy");
  SeeText("ConfirmValueText", "1.800");
  Screenshot("payouts-voucher-confirm");
  Tap("Confirm", 2);
  Dismiss("shop_buy_success_voucher");
  Tap("NotNow");
  SeeText("payment_0", "2.000 RSD Na čekanju");
  EXPECT_EQ(Server.Count("POST /shop/vouchers/2"), 1);
  // The double tap on Confirm is charged once: 12,400 - 1,800 = 10,600.
  EXPECT_EQ(Balance("diamonds"), 12'400 - 1800);
}

TEST_F(PayoutsJourney, TheNextKeyWalksTheFormAndKeepsTheInputInView) {
  LaunchToShop();
  Tap("vouchers_plan_1");
  Tap("fullName");
  // What an on-screen keyboard leaves.
  Resize({360, 380});
  for (const char* next : {"personalNumber", "email", "streetName", "streetNumber", "streetSubnumber", "floorNumber",
                           "apartmentNumber", "place", "municipality", "PrivacyToggle"}) {
    // One press moves the focus one field on, in the order listed, and ends on the privacy toggle.
    // The focus must be there at once, while the scrolling may take time and is waited for below.
    Press(Qt::Key_Return);
    const QQuickItem& input = See(next);
    const QQuickItem& page = See("FormHolder");
    EXPECT_TRUE(input.hasActiveFocus()) << next;
    Await(QString(next) + " in view",
          [&] { return page.boundingRect().contains(input.mapRectToItem(&page, input.boundingRect())); });
  }
}

TEST_F(PayoutsJourney, TwoHalfFieldsShareARowAtAnyWidth) {
  LaunchToShop();
  Tap("vouchers_plan_1");
  // The column of the page, as wide as no whole number of pixels, as at a scale factor.
  const QQuickItem& groups = See("FieldGroups");
  QQuickItem& column = *groups.parentItem();
  const QQuickItem& number = See("streetNumber");
  const QQuickItem& subnumber = See("streetSubnumber");
  // Fractions are where halves go wrong: half of 296.25 is 148.125, and two halves rounded up to
  // 149 need 298, so the second would wrap to the next row. Equal heights on the page show that it
  // did not.
  for (const double width : {296.0, 296.25, 296.5, 296.75, 297.3, 357.6}) {
    column.setWidth(width);
    // A grab lays the window out first.
    Window().grabWindow();
    EXPECT_EQ(number.mapToItem(&column, {}).y(), subnumber.mapToItem(&column, {}).y()) << width;
    // Compares the right edge of the second field with the group, as fields may share a row and
    // still stick out of it.
    EXPECT_LE(subnumber.mapToItem(&groups, {subnumber.width(), 0}).x(), groups.width()) << width;
  }
  Screenshot("payouts-voucher-halves");
}

TEST_F(PayoutsJourney, OrdersAChequeByBankAndKeepsTheDetailsOutOfTheLog) {
  LaunchToShop();
  Tap("TabBank");
  See("ChequesTimer");
  Screenshot("payouts-shop-cheques");
  Tap("cheques_plan_2");
  Tap("Buy");
  Screenshot("payouts-cheque-invalid");
  FillAccount();
  Screenshot("payouts-cheque-account");
  FillRecipient();
  Screenshot("payouts-cheque-filled");
  Tap("Buy");
  SeeText("Confirm_accountNumber", "160-5100100123456-78");
  Tap("Confirm", 2);
  See("Popup_shop_buy_success_cheques");
  Screenshot("payouts-cheque-ordered");
  Dismiss("shop_buy_success_cheques");
  SeeText("payment_0", "3.000 Na čekanju");
  EXPECT_EQ(Server.Count("POST /shop/cheques/2"), 1);
  // Looks for the middle part of the account number, which reads the same with and without the
  // dashes.
  EXPECT_FALSE(Log.Has(kPersonalNumber) || Log.Has("5100100123456"));
}

TEST_F(PayoutsJourney, AChequeByPostIsRefusedWithoutDiamondsAndNotOrderedAgainAfterADrop) {
  LaunchToShop("nova_nina");
  Tap("TabPost");
  Tap("cheques_plan_4");
  See("NoResources");
  EXPECT_EQ(CountOf("accountNumber*"), 0);
  Screenshot("payouts-cheque-short");
  FillRecipient();
  Tap("Buy");
  Tap("Confirm");
  SeeText("PopupText", "Nemaš dovoljno dijamanata.");
  Dismiss("api_error");

  Server.PatchUser("nova_nina", {{"diamonds", 5000}});
  Server.Drop("POST /shop/cheques/4", 1, DevServer::When::AfterEffect);
  // The refusal leaves the confirmation open, so the order can be repeated without filling in the
  // form again.
  Tap("Confirm");
  Tap("ConnectionErrorPopup/Reload");
  SeeText("Home/DiamondText", "3.85k");
  // One request was refused and one went through before the connection dropped. A third would mean
  // that Reload had ordered again.
  EXPECT_EQ(Server.Count("POST /shop/cheques/4"), 2);

  PaymentHistoryPopup::Instance().Open(1);
  See("NoItems");
  Screenshot("payouts-history-empty");
}

TEST_F(PayoutsJourney, PagesTheHistoryAndCorrectsAFailedPayout) {
  LaunchToHub();
  Tap("OpenProfile");
  Tap("OpenPayments");
  SeeText("payment_0", "Greška");
  Screenshot("payouts-history");
  Tap("payment_1");
  SeeText("InfoHolder/StatusText", "U obradi");
  Screenshot("payouts-info");
  Tap("Ok");

  Tap("payment_0");
  See("Edit");
  Screenshot("payouts-info-error");
  Tap("Edit");
  FillRecipient();
  FillAccount();
  Tap("Buy");
  Screenshot("payouts-correction");
  Tap("Confirm", 2);
  SeeText("payment_0", "Na čekanju");
  // The correction changes the existing payout with a PUT instead of ordering a new one, and the
  // double tap sends it once.
  EXPECT_EQ(Server.Count("PUT /users/me/cheques/*"), 1);
  EXPECT_FALSE(Log.Has(kPersonalNumber) || Log.Has("5100100123456"));

  Tap("RefundedToggle");
  SeeText("payment_0", "Isplaćeno");
  PullPastEnd("Payments");
  // Pulling past the end must load another page, which brings the list to 40 payments.
  Await("the second page", [] { return PaymentHistoryPopup::Instance().Payments.Count == 40; });
  Screenshot("payouts-history-archived");
  Tap("Back");
  See("OpenPayments");
}
