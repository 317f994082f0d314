#pragma once

#include "platform/PurchaseService.h"

// A store that the test steps by hand. Its pending purchases outlive the app.
struct FakePurchaseService final : PurchaseService {
  void InitializeCore(const QString& environment) override { Environment = environment; }
  Subscription Initialize(PurchaseListener& listener, const QStringList& productIds) override {
    Listener = &listener;
    Registered += productIds;
    return Subscription([this] { Listener = nullptr; });
  }
  void InitiatePurchase(const StoreProduct& product, const QString& buyer) override {
    Started.push_back({.Product = product, .TransactionId = QString::number(Started.size()), .Buyer = buyer});
  }
  void ConfirmPendingPurchase(const QString& transactionId) override {
    std::erase_if(Pending, [&](const StorePurchase& purchase) { return purchase.TransactionId == transactionId; });
  }

  // Ends the initialisation and delivers what is pending.
  void Connect(const std::vector<StoreProduct>& products) {
    Listener->OnInitialized(products);
    for (StorePurchase purchase : std::exchange(Pending, {})) {
      purchase.IsRedelivery = true;
      Deliver(purchase);
    }
  }
  // The user pays for the purchase started last.
  void Pay(const QString& receipt) {
    Started.back().Receipt = receipt;
    Deliver(Started.back());
  }
  void Deliver(const StorePurchase& purchase) {
    if (Listener->ProcessPurchase(purchase) == PurchaseListener::Result::Pending) Pending.push_back(purchase);
  }

  PurchaseListener* Listener = nullptr;
  QString Environment;
  QStringList Registered;
  std::vector<StorePurchase> Started;
  std::vector<StorePurchase> Pending;
};
