/*
 * Gives the shop tests one catalogue and short ways to reach the page and the confirmation popup.
 * The constructor sets the reply up before a test launches the app, because the launch already
 * loads the shop. A test that needs other contents replaces the reply by calling Http.Always
 * again.
 */
#pragma once

#include "commerce/shop/BuyShopItemPopup.h"
#include "commerce/shop/ShopPage.h"
#include "support/app/AppTest.h"

struct ShopFixture : AppTest {
  static constexpr auto kCatalogue = "GET /shop";

  ShopFixture() {
    // The diamond packages are out of order by price (1001, 100, 1000), so that the page's sorting
    // shows. Tests address packages by their place after sorting: index 0 is id 2.
    Http.Always(kCatalogue, R"({
      "diamondPackages": [{"id": 1, "price": 1001, "amount": 9}, {"id": 2, "price": 100, "amount": 1},
                          {"id": 3, "price": 1000, "amount": 5}],
      "jokerPackages": [{"id": 4, "price": 10, "amount": 2}],
      "swapperJokerPackages": [{"id": 5, "price": 3, "amount": 6}, {"id": 6, "price": 4, "amount": 9}],
      "swapperTokenPackages": [{"id": 7, "price": 10, "amount": 4}],
      "jokerProducts": [{"alias": "small", "price": 0.99, "amount": 5}, {"alias": "big", "price": 5, "amount": 40}],
      "vouchers": [{"id": 1}, {"id": 2}],
      "cheques": [{"id": 1, "paymentMethod": "BANK"}]})");
  }

  static Scripts::Shop::ShopPage& Shop() { return Scripts::Shop::ShopPage::Instance(); }
  static Scripts::Shop::BuyShopItemPopup& Confirmation() { return Scripts::Shop::BuyShopItemPopup::Instance(); }

  // One value of every tile of a list.
  template <class T>
  static QString Tiles(const Rows<T>& rows, const QString& name) {
    QStringList values;
    for (int index = 0; index < rows.Count; ++index) values += rows.Row(index)[name].toString();
    // Values are joined by spaces, so a price like 119 RSD reads as two words in the result.
    return values.join(' ');
  }
};
