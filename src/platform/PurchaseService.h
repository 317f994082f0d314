#pragma once

#include <QStringList>
#include <vector>

#include "platform/Service.h"
#include "platform/Subscription.h"

struct StoreProduct {
  enum class Type { Consumable, NonConsumable, Subscription };

  QString Id;
  QString StoreSpecificId;
  Type Kind = Type::Consumable;
  bool AvailableToPurchase = false;
  QString LocalizedPriceString;
  double LocalizedPrice = 0;
  QString IsoCurrencyCode;
};

struct StorePurchase {
  StoreProduct Product;
  QString TransactionId;
  // A secret: never log it.
  QString Receipt;
  // As given to InitiatePurchase. Empty for a purchase made outside the app.
  QString Buyer;
  bool IsRedelivery = false;
};

// Called on the main thread. Reasons are given by name.
class PurchaseListener {
 public:
  enum class Result { Complete, Pending };
  static constexpr auto kUserCancelled = "UserCancelled";

  virtual ~PurchaseListener() = default;

  virtual void OnInitializeFailed(const QString& reason) = 0;
  virtual void OnInitializeFailed(const QString& reason, const QString& message) = 0;
  // A pending purchase is delivered again after every initialisation, until it is confirmed.
  virtual Result ProcessPurchase(const StorePurchase& purchase) = 0;
  // UserCancelled, PurchasingUnavailable, ExistingPurchasePending, DuplicateTransaction, ProductUnavailable,
  // PaymentDeclined or Unknown.
  virtual void OnPurchaseFailed(const StoreProduct& product, const QString& reason) = 0;
  virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
};

// The platform's store, which takes real money.
class PurchaseService {
 public:
  virtual ~PurchaseService() = default;

  // The online services below the store, where it has any. A failure is not reported.
  virtual void InitializeCore(const QString& /*environment*/) {}
  // Registers the products as consumables. The listener is called until the subscription ends.
  virtual Subscription Initialize(PurchaseListener& listener, const QStringList& productIds) = 0;
  // The store keeps the buyer with the purchase.
  virtual void InitiatePurchase(const StoreProduct& product, const QString& buyer) = 0;
  virtual void ConfirmPendingPurchase(const QString& transactionId) = 0;
  // False where the store has no such thing, which is everywhere but on Apple's platforms.
  virtual bool RestoreTransactions(const std::function<void(bool succeeded)>& /*onDone*/) { return false; }
};

// Draws the buy-or-cancel dialog for a store that has no window of its own.
class IStoreDialog : public Service<IStoreDialog> {
 public:
  virtual ~IStoreDialog() = default;
  virtual void Ask(const QString& title, const QString& price, std::function<void(bool buy)> onAnswer) = 0;
};
