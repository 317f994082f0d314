#pragma once

#include <QObject>

#include "backend/rest/Error.h"
#include "platform/Config.h"
#include "platform/PurchaseService.h"

namespace Scripts::Shop {

// Sells jokers for real money. A purchase stays pending in the store until the server has credited it to the user who
// paid, or has refused it for good. It outlives the scenes, so it looks the shop page up whenever it needs it.
class Purchaser : public QObject, public Service<Purchaser>, private PurchaseListener {
  Q_OBJECT

 public:
  Purchaser(const Config& config, PurchaseService& store) : _config(config), _store(store) {}

  // At every start of the hub. The first initialises the store; the others send the credits that are still owed.
  void Start();
  bool IsInitialized() const { return _products.has_value(); }
  QString ProductPrice(const QString& id, const QString& defaultPrice) const;
  void BuyProductID(const QString& productId);
  void RestorePurchases();

 signals:
  void PurchaseFailed(const QString& productId);
  void PurchaseSuccess(const QString& productId);

 private:
  struct Credit {
    QString ProductId;
    QString PurchaseToken;
    QString Buyer;
    int Attempts = 0;
    bool IsSending = false;
  };

  void InitializePurchasing();
  const StoreProduct* Available(const QString& id) const;

  void OnInitializeFailed(const QString& reason) override;
  void OnInitializeFailed(const QString& reason, const QString& message) override;
  Result ProcessPurchase(const StorePurchase& purchase) override;
  void OnPurchaseFailed(const StoreProduct& product, const QString& reason) override;
  void OnInitialized(const std::vector<StoreProduct>& products) override;

  void SendCredit(const QString& transactionId);
  void OnCredited(const QString& transactionId);
  void OnCreditFailed(const QString& transactionId, const Failure& failure);
  void Settle(const QString& transactionId);

  const Config& _config;
  PurchaseService& _store;
  bool _started = false;
  std::optional<std::vector<StoreProduct>> _products;
  // By transaction id.
  std::map<QString, Credit> _owed;
  Subscription _listening;
};

}  // namespace Scripts::Shop
