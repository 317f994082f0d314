#pragma once

#include <QByteArray>
#include <QUrl>
#include <vector>

#include "platform/Subscription.h"

struct HttpRequest {
  QByteArray Verb = "GET";
  QUrl Url;
  std::vector<std::pair<QByteArray, QByteArray>> Headers;
  QByteArray Body;
};

struct HttpResponse {
  // 0 when no response came; TransportError then says why, if anything is known.
  int Status = 0;
  QByteArray Body;
  QString TransportError;

  bool IsSuccess() const { return (Status >= 200 && Status <= 299) || Status == 304; }
};

class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  // What the client writes of its own work: its warnings, or also what it does. Until told, it keeps its default.
  enum class LogLevel { Warning, Information };

  virtual ~HttpClient() = default;

  virtual void SetLogLevel(LogLevel level) = 0;

  // Completes once, on the main thread and never inside this call. Disposing aborts the exchange, which then does not
  // complete. An answer past the client's bound of size or time ends as a transport failure.
  virtual Subscription Send(const HttpRequest& request, Completion completion) = 0;
};
