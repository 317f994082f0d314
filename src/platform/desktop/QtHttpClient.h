#pragma once

#include <QNetworkAccessManager>

#include "platform/HttpClient.h"
#include "platform/Time.h"

class QtHttpClient final : public HttpClient {
 public:
  // An exchange in which no byte moves for this long ends as a transport failure.
  static constexpr Duration kStallLimit = 30s;

  explicit QtHttpClient(Duration stallLimit = kStallLimit);

  Subscription Send(const HttpRequest& request, Completion completion) override;

 private:
  QNetworkReply* Start(const HttpRequest& request);

  QNetworkAccessManager _network;
};
