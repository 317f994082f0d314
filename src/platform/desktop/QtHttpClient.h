#pragma once

#include <QNetworkAccessManager>

#include "platform/HttpClient.h"
#include "platform/Time.h"

class QtHttpClient final : public HttpClient {
 public:
  // An exchange in which no byte moves for this long ends as a transport failure.
  static constexpr Duration kStallLimit = 30s;

  explicit QtHttpClient(Duration stallLimit = kStallLimit);

  // For every client of the process, since Qt Network writes to categories of its own.
  void SetLogLevel(LogLevel level) override;
  Subscription Send(const HttpRequest& request, Completion completion) override;

 private:
  QNetworkReply* Start(const HttpRequest& request);

  QNetworkAccessManager _network;
};
