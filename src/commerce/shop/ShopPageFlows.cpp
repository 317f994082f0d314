// The half of ShopPage that leads from a tap on a tile to the purchase.
#include "backend/signin/UserDataManager.h"
#include "commerce/payouts/PaymentHistoryPopup.h"
#include "commerce/payouts/PayoutPopup.h"
#include "commerce/shop/BuyShopItemPopup.h"
#include "commerce/shop/Purchaser.h"
#include "commerce/shop/ShopPage.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/app/App.h"
#include "shell/device/RateApp.h"
#include "shell/text/RichText.h"
#include "shell/ui/Popup.h"

namespace Scripts::Shop {

// What differs between the packages paid with tokens or jokers.
struct ShopPage::Deal {
  // Buy calls this through the Api singleton with the package's Id, so one code path serves four
  // different server calls.
  Observable<QString> (Api::*Operation)(qint64 id);
  QString Event;
  // In the keys of the success texts, and the name of their parameter.
  QString Goods;
  // The noun that follows the amount in the fallback text, as in "500 dijamanata".
  QString GoodsInFallback;
  // Handed to the success popup's button. It may be empty, as it is for jokers and swappers.
  Action Afterwards;
};

namespace {

// The goods select the text keys: "diamonds" leads to shop_buy_success_diamonds_title and
// shop_buy_success_diamonds_text. The fallback must be a phrase that fits between "Uspešno ste
// kupili " and the exclamation mark, with its amount already in it.
void ShowSuccess(const ShopPage* owner, const QString& goods, const QString& fallback, const TextParams& params,
                 Action afterwards) {
  const QString key = "shop_buy_success_" + goods;
  Popup::Instance().Notice({.Key = key,
                            .Title = App::T(key + "_title", "INFO"),
                            .Text = App::T(key + "_text", "Uspešno ste kupili " + fallback + '!', params),
                            .OneActionButton = std::move(afterwards)},
                           owner);
}

}  // namespace

// Shared by the four package lists. A null package ends it before anything is logged or opened, so
// callers can pass on the result of At unchecked.
template <class Package>
void ShopPage::Confirm(const Package* package, const Deal& deal) {
  if (package == nullptr) return;
  AnalyticsManager::Event(deal.Event + QString::number(package->Amount));
  // The callback runs later, when the list may have been filled anew, so it holds copies of the
  // package and the deal instead of the pointer.
  BuyShopItemPopup::Instance().Open(*package, [this, chosen = *package, deal] { Buy(chosen, deal); });
}

void ShopPage::Buy(const Model::ShopPackage& package, const Deal& deal) {
  // One flag guards all four kinds of package: while a purchase is under way, a second tap returns
  // here and sends nothing. Both callbacks below must clear it, or no further package could be
  // bought.
  if (std::exchange(_buying, true)) return;
  Send(
      WithLoader((Api::Instance().*deal.Operation)(package.Id)), this,
      [this, deal, amount = QString::number(package.Amount)] {
        _buying = false;
        // Follows the event from Confirm: a package of 500 diamonds logs "novcic_500" when the
        // popup opens and "novcic_500_confirm" once the server has accepted.
        AnalyticsManager::Event(deal.Event + amount + "_confirm");
        UserDataManager::Instance().LoadMe();
        BuyShopItemPopup::Instance().Close();
        ShowSuccess(this, deal.Goods, amount + ' ' + deal.GoodsInFallback, {{deal.Goods, amount}}, deal.Afterwards);
      },
      [this](const Failure& failure) {
        // The purchase popup is left open after a failure, and with the flag cleared the user can
        // confirm again.
        _buying = false;
        Api::ErrorPopup(failure);
      });
}

void ShopPage::BuyDiamondsPackage(int index) {
  const Action rate = [] { RateApp::Instance().Open(RateApp::Type::Diamonds); };
  Confirm(Diamonds.At(index), {&Api::BuyShopDiamondsPackage, "novcic_", "diamonds", "dijamanata", rate});
}

void ShopPage::BuyJokersPackage(int index) {
  Confirm(Jokers.At(index), {&Api::BuyShopJokersPackage, "joker_", "jokers", "kviska", {}});
}

void ShopPage::BuySwapperTokenPackage(int index) {
  // Both swapper methods share the success texts of "swapper". They differ in the list, the server
  // call and the event prefix, which tells the two currencies apart.
  Confirm(SwappersForTokens.At(index),
          {&Api::BuyShopSwapperTokenPackage, "maslacak_token_", "swapper", "maslačaka", {}});
}

void ShopPage::BuySwapperJokerPackage(int index) {
  Confirm(SwappersForJokers.At(index),
          {&Api::BuyShopSwapperJokerPackage, "maslacak_joker_", "swapper", "maslačaka", {}});
}

// These products go through Purchaser and not through Confirm and Buy, so neither the _buying flag
// nor the success popup of this file takes part.
void ShopPage::BuyJokersProduct(int index) {
  const Model::JokerProduct* product = JokerProducts.At(index);
  if (product == nullptr) return;
  const QString event = "buy_jokers_" + QString::number(product->Amount);
  AnalyticsManager::Event(event + "_1st_step");
  BuyShopItemPopup::Instance().Open(*product, [event, alias = product->Alias] {
    // Logged before Purchaser is called, so the second step counts confirmed intentions and not
    // completed purchases.
    AnalyticsManager::Event(event + "_2nd_step");
    Purchaser::Instance().BuyProductID(alias);
    BuyShopItemPopup::Instance().Close();
  });
}

// No request is sent from here. The callback given to VoucherPopup logs the confirmation and shows
// the success.
void ShopPage::BuyVouchersPackage(int index) {
  const Model::VoucherPackage* voucher = Vouchers.At(index);
  if (voucher == nullptr) return;
  const QString event = "vaucer_" + QString::number(voucher->Amount);
  // The event takes the plain number and the text takes the formatted one, so number formatting
  // never changes an event's name.
  const QString amount = App::NFI.Whole(voucher->Amount);
  AnalyticsManager::Event(event);
  // The name is escaped once, and that copy serves both the fallback and the parameter, so markup
  // characters in it show as plain text.
  VoucherPopup::Instance().Open(*voucher, [this, event, amount, name = RichText::Escape(voucher->Name)] {
    AnalyticsManager::Event(event + "_confirm");
    ShowSuccess(this, "voucher", "vaučer " + name, {{"amount", amount}, {"name", name}}, [] {
      Profile::PaymentHistoryPopup::Instance().Open(0);
      RateApp::Instance().Open(RateApp::Type::Vouchers);
    });
  });
}

void ShopPage::BuyChequesPackage(int index) {
  // Read once, so that the list and the event suffix agree. The index counts within the chosen
  // list, and any tab other than Bank means PostCheques.
  const bool byBank = ActiveTab.value() == PrizeTab::Bank;
  const Model::Cheque* cheque = (byBank ? BankCheques : PostCheques).At(index);
  if (cheque == nullptr) return;
  // A cheque of 3000 gives "cek_3000_tr" from the bank list and "cek_3000_pe" from the other.
  const QString event = "cek_" + QString::number(cheque->Amount) + (byBank ? "_tr" : "_pe");
  AnalyticsManager::Event(event);
  ChequePopup::Instance().Open(*cheque, [this, event, amount = App::NFI.Whole(cheque->Amount)] {
    AnalyticsManager::Event(event + "_confirm");
    ShowSuccess(this, "cheques", "ček na " + amount + "RSD", {{"amount", amount}}, [] {
      RateApp::Instance().Open(RateApp::Type::Cheques);
      Profile::PaymentHistoryPopup::Instance().Open(0);
    });
  });
}

}  // namespace Scripts::Shop
