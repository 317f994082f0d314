/*
 * Starts the store, keeps the products that it reports, and uses them for prices and purchases.
 * The first Start sets up the store's core and then loads the catalogue, whose joker products
 * supply the ids to ask the store for. Its answer arrives in OnInitialized. Until then _products
 * is empty, so prices fall back to the caller's default, and purchases and restores end in a log
 * line.
 */
#include "commerce/shop/Purchaser.h"

#include <QSysInfo>

#include "backend/signin/UserDataManager.h"
#include "commerce/shop/ShopPage.h"
#include "shell/app/App.h"
#include "shell/ui/Popup.h"

namespace Scripts::Shop {

void Purchaser::Start() {
  // The exchange sets the flag and returns its old value, so only the first call goes on to
  // initialise the store.
  if (std::exchange(_started, true)) {
    // SendCredit itself skips a credit that is on its way or has used up its attempts, so calling
    // it for every entry does not send one twice at a time.
    for (const auto& [transactionId, credit] : _owed) SendCredit(transactionId);
    return;
  }
  _store.InitializeCore(_config.IsProduction()                    ? "production"
                        : _config.ENV == Config::Environment::DEV ? "dev"
                                                                  : "test");
  InitializePurchasing();
}

void Purchaser::InitializePurchasing() {
  ShopPage::Instance().LoadPlans([this] {
    QStringList aliases;
    for (const auto& product : ShopPage::Instance().JokerProducts.Records()) aliases += product.Alias;
    _listening = _store.Initialize(*this, aliases);
  });
}

void Purchaser::OnInitialized(const std::vector<StoreProduct>& products) {
  qInfo("OnInitialized: PASS");
  _products = products;
  // Tiles drawn earlier show the catalogue's dollar price, and drawing them again brings in the
  // store's local one. There may be no page at this moment.
  if (auto* shop = ShopPage::Find()) shop->RenderAll();
}

void Purchaser::OnInitializeFailed(const QString& reason) {
  qInfo("OnInitializeFailed InitializationFailureReason:%s", qUtf8Printable(reason));
}

void Purchaser::OnInitializeFailed(const QString& /*reason*/, const QString& message) {
  qInfo("OnInitializeFailed InitializationFailureReason message:%s", qUtf8Printable(message));
}

// The pointer leads into _products, so do not keep it: the next OnInitialized replaces the list.
// Null stands for an unknown id, a product not for sale and a store that is not ready.
const StoreProduct* Purchaser::Available(const QString& id) const {
  if (!_products) return nullptr;
  const auto found = std::ranges::find_if(
      *_products, [&](const StoreProduct& product) { return product.AvailableToPurchase && product.Id == id; });
  return found == _products->end() ? nullptr : &*found;
}

QString Purchaser::ProductPrice(const QString& id, const QString& defaultPrice) const {
  const StoreProduct* product = Available(id);
  return product != nullptr ? product->LocalizedPriceString : defaultPrice;
}

void Purchaser::BuyProductID(const QString& productId) {
  const auto& me = UserDataManager::Instance().Me();
  const StoreProduct* product = Available(productId);
  // Tested before the product, because Available also gives null while the store is not ready, and
  // the log should tell the two cases apart.
  if (!IsInitialized() || !me) {
    qInfo("BuyProductID FAIL. Not initialized.");
  } else if (product == nullptr) {
    qInfo("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  } else {
    qInfo("Purchasing product asychronously: '%s'", qUtf8Printable(productId));
    // The user's id goes with the purchase, so that its credit can later be held back while
    // someone else is signed in.
    _store.InitiatePurchase(*product, QString::number(me->Id));
  }
}

void Purchaser::OnPurchaseFailed(const StoreProduct& product, const QString& reason) {
  qInfo("OnPurchaseFailed: FAIL. Product: '%s', PurchaseFailureReason: %s", qUtf8Printable(product.StoreSpecificId),
        qUtf8Printable(reason));
  // A user who cancelled needs no notice. The signal below goes out in either case, so listeners
  // learn that the attempt is over.
  if (reason != kUserCancelled) {
    Popup::Instance().Notice({.Key = "purchase_error",
                              .Title = App::T("purchase_popup_error_tite", "INFO"),
                              .Text = App::T("purchase_popup_error_text_" + reason, reason),
                              .Status = PopupStatus::Error});
  }
  emit PurchaseFailed(product.Id);
}

void Purchaser::RestorePurchases() {
  const auto onDone = [](bool succeeded) {
    qInfo("RestorePurchases continuing: %s. If no further messages, no purchases available to restore.",
          succeeded ? "True" : "False");
  };
  if (!IsInitialized()) {
    // The result only tells whether a restore has begun. How it ended is reported to onDone.
    qInfo("RestorePurchases FAIL. Not initialized.");
  } else if (_store.RestoreTransactions(onDone)) {
    qInfo("RestorePurchases started ...");
  } else {
    qInfo("RestorePurchases FAIL. Not supported on this platform. Current = %s",
          qUtf8Printable(QSysInfo::kernelType()));
  }
}

}  // namespace Scripts::Shop
