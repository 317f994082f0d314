/*
 * Plays a store's purchase flow through form posts to a server: the catalogue comes first, then a
 * purchase is agreed to in a dialog, paid and delivered. Purchases that the server lists as
 * pending arrive with the catalogue and take the same delivery path as new ones. Initialize has to
 * come before a purchase, since it sets the listener that the later steps report to.
 */
#include "platform/desktop/SimulatedStore.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

StoreProduct ProductFrom(const QJsonValue& json) {
  return {.Id = json["id"].toString(),
          .StoreSpecificId = json["id"].toString(),
          .AvailableToPurchase = json["available"].toBool(),
          .LocalizedPriceString = json["priceText"].toString(),
          .LocalizedPrice = json["price"].toDouble(),
          .IsoCurrencyCode = json["currency"].toString()};
}

QString FailureReasonOf(int status) {
  switch (status) {
    case 0:
      return "PurchasingUnavailable";
    case 402:
      return "PaymentDeclined";
    case 404:
      return "ProductUnavailable";
    case 409:
      return "DuplicateTransaction";
    default:
      return "Unknown";
  }
}

}  // namespace

Subscription SimulatedStore::Initialize(PurchaseListener& listener, const QStringList& productIds) {
  // In production nothing is posted and the listener is not kept: it is told of the failure before
  // this returns, and the subscription is empty.
  if (_config.IsProduction()) {
    listener.OnInitializeFailed("PurchasingUnavailable");
    return {};
  }
  _listener = &listener;
  Post("/store/connection", {{"productIds", productIds.join(',')}},
       [this](const HttpResponse& response) { OnCatalogue(response); });
  return Subscription([this] {
    // The requests go before the listener, since their completions reach it through the pointer
    // cleared next.
    _requests.clear();
    _listener = nullptr;
    _purchasing = false;
  });
}

void SimulatedStore::OnCatalogue(const HttpResponse& response) {
  if (!response.IsSuccess()) {
    _listener->OnInitializeFailed("PurchasingUnavailable", QString("The store answered %1.").arg(response.Status));
    return;
  }
  const auto store = QJsonDocument::fromJson(response.Body);
  std::vector<StoreProduct> products;
  for (const QJsonValue product : store["products"].toArray()) {
    products.push_back(ProductFrom(product));
    // StoreProduct gets no title here, so it is kept by product id for the purchase dialog.
    _titles[products.back().Id] = product["title"].toString();
  }
  // Told before the pending purchases are delivered, so the listener has the products by the time
  // a redelivery arrives.
  _listener->OnInitialized(products);
  for (const QJsonValue purchase : store["pending"].toArray()) Deliver(purchase.toObject(), true);
}

void SimulatedStore::InitiatePurchase(const StoreProduct& product, const QString& buyer) {
  // Tests and sets in one step. A second call while the dialog is open or a payment runs is
  // refused, and the flag stays set for the first.
  if (std::exchange(_purchasing, true)) {
    _listener->OnPurchaseFailed(product, "ExistingPurchasePending");
    return;
  }
  IStoreDialog::Instance().Ask(_titles[product.Id], product.LocalizedPriceString, [this, product, buyer](bool buy) {
    // A yes keeps the flag set until the payment is answered. A no clears it before the listener
    // hears, so the listener may start another purchase from its callback.
    _purchasing = buy;
    buy ? Pay(product, buyer) : _listener->OnPurchaseFailed(product, PurchaseListener::kUserCancelled);
  });
}

void SimulatedStore::Pay(const StoreProduct& product, const QString& buyer) {
  Post("/store/purchases", {{"productId", product.Id}, {"buyer", buyer}},
       [this, product](const HttpResponse& response) {
         _purchasing = false;
         if (response.IsSuccess()) {
           Deliver(QJsonDocument::fromJson(response.Body).object(), false);
         } else {
           _listener->OnPurchaseFailed(product, FailureReasonOf(response.Status));
         }
       });
}

void SimulatedStore::Deliver(const QJsonObject& purchase, bool isRedelivery) {
  const StorePurchase delivered{.Product = ProductFrom(purchase["product"]),
                                .TransactionId = purchase["transactionId"].toString(),
                                .Receipt = purchase["receipt"].toString(),
                                .Buyer = purchase["buyer"].toString(),
                                .IsRedelivery = isRedelivery};
  // With any other result the purchase stays unconfirmed, until ConfirmPendingPurchase is called
  // with its transaction id.
  if (_listener->ProcessPurchase(delivered) == PurchaseListener::Result::Complete) {
    ConfirmPendingPurchase(delivered.TransactionId);
  }
}

void SimulatedStore::ConfirmPendingPurchase(const QString& transactionId) {
  // If this is lost, the purchase comes again at the next start, and the server credits a token only once.
  Post("/store/confirmations", {{"transactionId", transactionId}}, [](const HttpResponse&) {});
}

void SimulatedStore::Post(const QString& path, const Form& form, HttpClient::Completion completion) {
  QByteArrayList fields;
  // Only values are encoded, so a '&' or '=' in one cannot split the form, while names must be
  // plain already. The ids "a" and "b", joined by a comma, are sent as productIds=a%2Cb.
  for (const auto& [name, value] : form) fields += name + '=' + QUrl::toPercentEncoding(value);
  const HttpRequest request{.Verb = "POST",
                            .Url = _config.ApiUrl + path,
                            .Headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                            .Body = fields.join('&')};
  _requests.push_back(_http.Send(request, std::move(completion)));
}
