#pragma once

#include <QNetworkAccessManager>

#include "platform/HttpClient.h"
#include "platform/Time.h"

class QtHttpClient final : public HttpClient {
 public:
  // An exchange in which no byte moves for this long ends as a transport failure.
  static constexpr Duration kStallLimit = 30s;
  // An answer past this size ends as a transport failure. The service's own answers stay far below it, but the
  // server's images come through this client too, and a prize photo served as a phone camera took it can reach 10 MB.
  static constexpr qint64 kAnswerLimit = 16 << 20;
  // An exchange that lasts this long ends as a transport failure, however steadily its data flows: enough for an
  // answer of kAnswerLimit over a slow phone line of 1 Mbit/s.
  static constexpr Duration kDeadline = 3min;

  explicit QtHttpClient(Duration stallLimit = kStallLimit);

  // For every client of the process, since Qt Network writes to categories of its own.
  void SetLogLevel(LogLevel level) override;
  Subscription Send(const HttpRequest& request, Completion completion) override;

 private:
  QNetworkReply* Start(const HttpRequest& request);

  QNetworkAccessManager _network;
};
