/*
 * Asks the user to confirm a purchase, and runs the caller's callback on the click. Each Open for
 * a package paid in tokens or jokers checks that balance first and ends with a notice if it is
 * short. Otherwise it builds the text and the price and hands them to Offer, which stores the
 * callback, fills the view and shows it.
 */
#include "commerce/shop/BuyShopItemPopup.h"

#include "backend/signin/UserDataManager.h"
#include "commerce/shop/Prices.h"
#include "shell/ui/Popup.h"

namespace Scripts::Shop {
namespace {

// Shows the notice when the balance is short. Without a user on record the server alone decides.
bool CanPay(auto balance, qint64 price, const QString& key, const QString& fallback) {
  const auto& me = UserDataManager::Instance().Me();
  // The balance is a pointer to a member of the user, so one check serves both tokens and jokers.
  // An exact balance is enough: 50 pays for a package of 50, and 49 does not.
  if (!me || (*me).*balance >= price) return true;
  Popup::Instance().Notice({.Key = key,
                            .Title = App::T("shop_no_resources_title", "INFO"),
                            .Text = App::T(key, fallback),
                            .Status = PopupStatus::Info});
  return false;
}

bool HasTokensFor(const Model::ShopPackage& package) {
  return CanPay(&Model::User::Tokens, package.Price, "shop_no_tokens", "Nemate dovoljno meda.");
}

// The fallback wording for App::T. With an amount of 100 and "dijamanata" it reads "Odabrali ste
// da kupite 100 dijamanata!".
QString Chosen(const Model::ShopPackage& package, const char* goods) {
  return QString("Odabrali ste da kupite %1 %2!").arg(package.Amount).arg(goods);
}

}  // namespace

void BuyShopItemPopup::Open(const Model::DiamondPackage& package, Action onBuy) {
  if (!HasTokensFor(package)) return;
  const QString text = App::T("shop_buy_item_popup_diamond_text", Chosen(package, "dijamanata"),
                              {{"diamonds", App::NFI.Whole(package.Amount)}});
  Offer("diamond", text, PriceOf(package), "token", std::move(onBuy));
}

void BuyShopItemPopup::Open(const Model::JokerPackage& package, Action onBuy) {
  if (!HasTokensFor(package)) return;
  const QString text = App::T("shop_buy_item_popup_jockers_text", Chosen(package, "kviska"),
                              {{"jockers", App::NFI.Whole(package.Amount)}});
  Offer("joker", text, PriceOf(package), "token", std::move(onBuy));
}

void BuyShopItemPopup::Open(const Model::SwapperTokenPackage& package, Action onBuy) {
  if (!HasTokensFor(package)) return;
  const QString text = App::T("shop_buy_item_popup_swappers_token_text", Chosen(package, "maslačaka"),
                              {{"swappers", App::NFI.Whole(package.Amount)}, {"tokens", PriceOf(package)}});
  Offer("swapper", text, PriceOf(package), "token", std::move(onBuy));
}

void BuyShopItemPopup::Open(const Model::SwapperJokerPackage& package, Action onBuy) {
  // This package is priced in jokers, so HasTokensFor would test the wrong balance.
  if (!CanPay(&Model::User::Jokers, package.Price, "shop_no_jokers", "Nemate dovoljno pčelica.")) return;
  const QString text = App::T("shop_buy_item_popup_swappers_joker_text", Chosen(package, "maslačaka"),
                              {{"swappers", App::NFI.Whole(package.Amount)}, {"jokers", PriceOf(package)}});
  Offer("swapper", text, PriceOf(package), "joker", std::move(onBuy));
}

// Real money has no balance to check here. The price stands in the text, which leaves the price
// label free for the word on the button.
void BuyShopItemPopup::Open(const Model::JokerProduct& product, Action onBuy) {
  const QString text = App::T("shop_buy_item_popup_jockers_product_text", "",
                              {{"jockers", App::NFI.Whole(product.Amount)}, {"price", PriceOf(product)}});
  Offer("joker", text, App::T("base_btn_buy", "KUPI"), "", std::move(onBuy));
}

void BuyShopItemPopup::Offer(const QString& goods, const QString& description, const QString& price,
                             const QString& icon, Action onBuy) {
  Goods = goods;
  DescriptionText = description;
  PriceText = price;
  PriceIcon = icon;
  // Replaces the callback of an earlier offer, so that a click always belongs to the texts now
  // shown.
  _buyClick = std::move(onBuy);
  Show();
}

void BuyShopItemPopup::Buy_OnClick() {
  // The callback stays stored, so a purchase that failed can be tried again from the same popup.
  // It runs on each click while the popup is open, and so has to cope with repeated clicks itself.
  if (IsOpen && _buyClick) _buyClick();
}

}  // namespace Scripts::Shop
