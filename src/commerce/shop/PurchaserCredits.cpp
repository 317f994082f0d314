// The half of Purchaser that turns what was paid in the store into jokers.
#include <QJsonDocument>

#include "backend/api/Api.h"
#include "backend/signin/UserDataManager.h"
#include "commerce/shop/Purchaser.h"
#include "commerce/shop/ShopPage.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/app/App.h"
#include "shell/media/SoundManager.h"
#include "shell/ui/Popup.h"

namespace Scripts::Shop {
namespace {

// Some failures end in a restart, which sends the credit again. The limit keeps that from locking the player out.
constexpr int kCreditAttemptsPerProcess = 3;

// Each level of a receipt is a JSON text inside the one before. Empty if any of them cannot be read.
QString PurchaseTokenOf(QString receipt) {
  for (const char* member : {"Payload", "json", "purchaseToken"}) {
    receipt = QJsonDocument::fromJson(receipt.toUtf8())[member].toString();
  }
  return receipt;
}

bool IsRefusedForGood(const Failure& failure) {
  const int status = failure.StatusCode();
  return !failure.IsOfTokenRefresh && status / 100 == 4 && status != 401 && status != 408 && status != 429;
}

// Outside the hub the user on record and the token held may belong to different people.
bool IsInTheHub(const QString& buyer) {
  const auto& me = UserDataManager::Instance().Me();
  return ShopPage::Find() != nullptr && me && (buyer.isEmpty() || buyer == QString::number(me->Id));
}

}  // namespace

PurchaseListener::Result Purchaser::ProcessPurchase(const StorePurchase& purchase) {
  const StoreProduct& product = purchase.Product;
  qInfo("ProcessPurchase: PASS. Product: '%s'", qUtf8Printable(product.Id));
  if (product.Kind != StoreProduct::Type::NonConsumable && !purchase.IsRedelivery) {
    AnalyticsManager::PurchaseEvent("purchase", App::CI.Number(product.LocalizedPrice), product.IsoCurrencyCode,
                                    product.Id);
  }
  if (product.Kind != StoreProduct::Type::Consumable) return Result::Complete;

  const QString token = PurchaseTokenOf(purchase.Receipt);
  if (token.isEmpty()) {
    Popup::Instance().Error(App::T("purchase_receipt_error_text"));
    emit PurchaseFailed(product.Id);
  } else {
    _owed.emplace(purchase.TransactionId,
                  Credit{.ProductId = product.Id, .PurchaseToken = token, .Buyer = purchase.Buyer});
    SendCredit(purchase.TransactionId);
  }
  return Result::Pending;
}

void Purchaser::SendCredit(const QString& transactionId) {
  Credit& credit = _owed.at(transactionId);
  if (credit.IsSending || credit.Attempts == kCreditAttemptsPerProcess || !IsInTheHub(credit.Buyer)) return;
  credit.IsSending = true;
  ++credit.Attempts;
  Send(
      Api::Instance().PurchaseJokersGoogle(credit.ProductId, credit.PurchaseToken), this,
      [this, transactionId] { OnCredited(transactionId); },
      [this, transactionId](const Failure& failure) { OnCreditFailed(transactionId, failure); });
}

void Purchaser::OnCredited(const QString& transactionId) {
  const QString productId = _owed.at(transactionId).ProductId;
  Settle(transactionId);
  if (Api::Instance().AccessToken) UserDataManager::Instance().LoadMe();
  Popup::Instance().Notice({.Key = "purchase_complete",
                            .Title = App::T("purchase_complete_title", "INFO"),
                            .Text = App::T("purchase_complete_text", "Vaša kupovina je uspešno izvršena.")});
  SoundManager::Instance().PlaySoundSFX(SOUND_NAME::Collect_Item);
  emit PurchaseSuccess(productId);
}

void Purchaser::OnCreditFailed(const QString& transactionId, const Failure& failure) {
  Credit& credit = _owed.at(transactionId);
  const QString productId = credit.ProductId;
  credit.IsSending = false;
  if (IsRefusedForGood(failure)) Settle(transactionId);
  Api::ErrorPopup(failure);
  emit PurchaseFailed(productId);
}

void Purchaser::Settle(const QString& transactionId) {
  _store.ConfirmPendingPurchase(transactionId);
  _owed.erase(transactionId);
}

}  // namespace Scripts::Shop
