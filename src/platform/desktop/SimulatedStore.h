/*
 * Declares a purchase service that reports to one listener at a time. It holds the listener by
 * pointer, so the listener must live as long as the subscription that Initialize returns.
 */
#pragma once

#include <QJsonObject>
#include <list>

#include "platform/Config.h"
#include "platform/HttpClient.h"
#include "platform/PurchaseService.h"

// The desktop has no store. Outside PRODUCTION the local server plays one, and keeps its pending purchases.
class SimulatedStore final : public PurchaseService {
 public:
  SimulatedStore(const Config& config, HttpClient& http) : _config(config), _http(http) {}

  Subscription Initialize(PurchaseListener& listener, const QStringList& productIds) override;
  void InitiatePurchase(const StoreProduct& product, const QString& buyer) override;
  void ConfirmPendingPurchase(const QString& transactionId) override;

 private:
  using Form = std::vector<std::pair<QByteArray, QString>>;

  void Post(const QString& path, const Form& form, HttpClient::Completion completion);
  void OnCatalogue(const HttpResponse& response);
  void Pay(const StoreProduct& product, const QString& buyer);
  void Deliver(const QJsonObject& purchase, bool isRedelivery);

  const Config& _config;
  HttpClient& _http;
  PurchaseListener* _listener = nullptr;
  // Filled from the catalogue, by product id.
  QHash<QString, QString> _titles;
  // True from the start of a purchase until the buyer declines or the server answers the payment.
  bool _purchasing = false;
  std::list<Subscription> _requests;
};
