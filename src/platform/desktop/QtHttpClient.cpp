#include "platform/desktop/QtHttpClient.h"

#include <QLoggingCategory>
#include <QNetworkReply>
#include <QPointer>

namespace {

constexpr int kIdleConnectionSeconds = 300;

// Qt silently sends a request again when its connection drops, which would make a purchase twice. It cannot when the
// body cannot be rewound.
class OneShotBody final : public QIODevice {
 public:
  explicit OneShotBody(QByteArray bytes) : _rest(std::move(bytes)) { open(ReadOnly | Unbuffered); }

  bool isSequential() const override { return true; }
  bool reset() override { return false; }
  qint64 bytesAvailable() const override { return _rest.size() + QIODevice::bytesAvailable(); }

 private:
  qint64 readData(char* data, qint64 capacity) override {
    if (_rest.isEmpty()) return -1;
    const qint64 count = std::min<qint64>(capacity, _rest.size());
    std::copy_n(_rest.constData(), count, data);
    _rest.remove(0, count);
    return count;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

  QByteArray _rest;
};

HttpResponse ResponseOf(QNetworkReply& reply) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QNetworkReply::NetworkError error = reply.error();
  // Qt counts a refusal as an error too, while a response that broke off still has its status.
  const bool isRefusal = status >= 400 && error >= QNetworkReply::ContentAccessDenied;
  if (status != 0 && (error == QNetworkReply::NoError || isRefusal)) return {status, reply.readAll()};
  if (error == QNetworkReply::NoError) return {};
  return {.TransportError = error == QNetworkReply::OperationCanceledError ? "Timed out" : reply.errorString()};
}

}  // namespace

QtHttpClient::QtHttpClient(Duration stallLimit) { _network.setTransferTimeout(static_cast<int>(stallLimit / 1ms)); }

void QtHttpClient::SetLogLevel(LogLevel level) {
  QLoggingCategory::setFilterRules(level == LogLevel::Information ? "qt.network.*.info=true"
                                                                  : "qt.network.*.info=false");
}

Subscription QtHttpClient::Send(const HttpRequest& request, Completion completion) {
  const QPointer reply = Start(request);
  const auto finished = QObject::connect(reply, &QNetworkReply::finished, [reply, complete = std::move(completion)] {
    reply->deleteLater();
    complete(ResponseOf(*reply));
  });
  return Subscription([reply, finished] {
    QObject::disconnect(finished);
    if (!reply) return;
    if (!reply->isFinished()) reply->abort();
    reply->deleteLater();
  });
}

QNetworkReply* QtHttpClient::Start(const HttpRequest& request) {
  QNetworkRequest outgoing(request.Url);
  for (const auto& [name, value] : request.Headers) {
    outgoing.setRawHeader(name, outgoing.hasRawHeader(name) ? outgoing.rawHeader(name) + ", " + value : value);
  }
  outgoing.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute, kIdleConnectionSeconds);
  // A cookie would outlast a sign-out.
  outgoing.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  // A redirect keeps the headers, so a credential would follow it to any host.
  if (outgoing.hasRawHeader("Authorization")) {
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
  }
  if (request.Verb == "GET") return _network.get(outgoing);
  if (request.Verb == "HEAD") return _network.head(outgoing);

  outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  outgoing.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
  outgoing.setHeader(QNetworkRequest::ContentLengthHeader, request.Body.size());
  auto* body = new OneShotBody(request.Body);
  QNetworkReply* reply = _network.sendCustomRequest(outgoing, request.Verb, body);
  body->setParent(reply);
  return reply;
}
