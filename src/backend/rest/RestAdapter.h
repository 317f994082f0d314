#pragma once

#include <memory>

#include "backend/rest/Observable.h"
#include "backend/rest/RestCall.h"
#include "platform/Config.h"

// Turns a call into HTTP exchanges, and each response into a result or a failure.
class RestAdapter {
 public:
  // Runs for every request just before it is sent, a resend included.
  using RequestInterceptor = std::function<void(HttpRequest&)>;
  // Reads the result from a success body. Throws ConversionException.
  using Converter = std::shared_ptr<const void> (*)(const QByteArray& body);

  RestAdapter(const Config& config, HttpClient& http, RequestInterceptor intercept);

  AnyObservable SendRequest(const RestCall& call, Converter convert) const;

 private:
  Error ErrorOf(const HttpResponse& response, const RestCall& call, const QUrl& url) const;

  QString _baseUrl;
  bool _logsHttp;
  HttpClient& _http;
  RequestInterceptor _intercept;
};
