/*
 * Builds, intercepts and sends a fresh request for each subscription to the returned observable. A
 * successful response goes through the converter to onResult; a bad status, a transport error or
 * an unreadable body ends in onFailure.
 */
#include "backend/rest/RestAdapter.h"

#include <QDebug>
#include <QThread>

#include "backend/model/Json.h"
#include "backend/rest/Redact.h"

RestAdapter::RestAdapter(const Config& config, HttpClient& http, RequestInterceptor intercept)
    : _baseUrl(config.ApiUrl),
      _logsHttp(config.logHttpResponse && !config.IsProduction()),
      _http(http),
      _intercept(std::move(intercept)) {}

AnyObservable RestAdapter::SendRequest(const RestCall& call, Converter convert) const {
  return AnyObservable([this, call, convert](const auto& onResult, const auto& onFailure) {
    HttpRequest request = call.BuildRequest(_baseUrl);
    _intercept(request);
    // Taken after the interceptor, so the log shows the address really sent.
    const QUrl url = request.Url;
    if (_logsHttp) qInfo("send on threadId:%p, Uri: %s", QThread::currentThreadId(), qUtf8Printable(Redact::Uri(url)));

    // The handlers and the call are copied, since the response can arrive after this function has
    // returned; the adapter itself is held by pointer and must outlive the exchange.
    return _http.Send(request, [=, this](const HttpResponse& response) {
      if (!response.IsSuccess()) return onFailure({ErrorOf(response, call, url)});
      if (_logsHttp) {
        qInfo().noquote() << "HTTP:" << Redact::Uri(url) << "::" << call.WithoutSecrets(Redact::Json(response.Body));
      }
      // Owns the result while onResult runs. The handler gets a bare pointer, so it must copy
      // whatever it keeps.
      std::shared_ptr<const void> result;
      try {
        result = convert(response.Body);
      } catch (const ConversionException& unreadable) {
        return onFailure({{.Message = unreadable.what()}});
      }
      onResult(result.get());
    });
  });
}

Error RestAdapter::ErrorOf(const HttpResponse& response, const RestCall& call, const QUrl& url) const {
  Error error;
  if (response.Status != 0) {
    error = Error::FromString(response.Body);
    // Set after parsing, because FromString leaves StatusCode at 0.
    error.StatusCode = response.Status;
  } else if (!response.TransportError.isEmpty()) {
    qCritical().noquote() << "Empty response:" << Redact::Text(response.TransportError) << "url:" << Redact::Uri(url);
  } else {
    error.StatusCode = -1;
    qCritical().noquote() << "Empty response: service error, url:" + Redact::Uri(url);
  }
  if (_logsHttp) {
    qWarning().noquote() << "HTTP ERROR" << Redact::Uri(url) << "::" << error.StatusCode
                         << Redact::Text(call.WithoutSecrets(error.Message));
  }
  return error;
}
