#include "platform/desktop/QtHttpClient.h"

#include <QLoggingCategory>
#include <QNetworkReply>
#include <QPointer>

#include "platform/Clock.h"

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

// Takes in one answer within its size and time, and ends the exchange past either. A child of its reply.
class BoundedAnswer final : public QObject {
 public:
  BoundedAnswer(QNetworkReply& reply, const QByteArray& verb)
      : QObject(&reply),
        _reply(reply),
        _tooLarge("the answer to " + verb + " passed " + QString::number(QtHttpClient::kAnswerLimit >> 20) + " MiB") {
    // Else Qt reads ahead into memory as fast as the data comes, whatever is taken of it.
    reply.setReadBufferSize(kReadAhead);
    connect(&reply, &QNetworkReply::metaDataChanged, this, [this, isHead = verb == "HEAD"] {
      // The length that HEAD announces is that of an answer it does not get.
      if (!isHead && _reply.header(QNetworkRequest::ContentLengthHeader).toLongLong() > QtHttpClient::kAnswerLimit) {
        Refuse(_tooLarge);
      }
    });
    connect(&reply, &QNetworkReply::readyRead, this, [this] { Take(); });
    const QString late = verb + " took longer than " + QString::number(QtHttpClient::kDeadline / 1s) + " s";
    _deadline = Clock::Instance().After(QtHttpClient::kDeadline, [this, late] { Refuse(late); });
  }

  HttpResponse Response() {
    Take();
    if (!_refusal.isEmpty()) return {.TransportError = _refusal};
    const int status = _reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = _reply.error();
    // Qt counts a refusal as an error too, while a response that broke off still has its status.
    const bool isRefusal = status >= 400 && error >= QNetworkReply::ContentAccessDenied;
    if (status != 0 && (error == QNetworkReply::NoError || isRefusal)) return {status, std::move(_body)};
    if (error == QNetworkReply::NoError) return {};
    return {.TransportError = error == QNetworkReply::OperationCanceledError ? "Timed out" : _reply.errorString()};
  }

 private:
  static constexpr qint64 kReadAhead = 64 << 10;

  void Take() {
    // A reply that failed is closed.
    if (!_refusal.isEmpty() || !_reply.isOpen()) return;
    _body += _reply.read(QtHttpClient::kAnswerLimit + 1 - _body.size());
    if (_body.size() > QtHttpClient::kAnswerLimit) Refuse(_tooLarge);
  }

  void Refuse(const QString& reason) {
    if (!_refusal.isEmpty()) return;
    _refusal = reason;
    _body.clear();
    _deadline.Dispose();
    // Not within the reply's own signal, which Qt does not expect to end it.
    QMetaObject::invokeMethod(&_reply, &QNetworkReply::abort, Qt::QueuedConnection);
  }

  QNetworkReply& _reply;
  const QString _tooLarge;
  QByteArray _body;
  QString _refusal;
  Subscription _deadline;
};

}  // namespace

QtHttpClient::QtHttpClient(Duration stallLimit) { _network.setTransferTimeout(static_cast<int>(stallLimit / 1ms)); }

void QtHttpClient::SetLogLevel(LogLevel level) {
  QLoggingCategory::setFilterRules(level == LogLevel::Information ? "qt.network.*.info=true"
                                                                  : "qt.network.*.info=false");
}

Subscription QtHttpClient::Send(const HttpRequest& request, Completion completion) {
  const QPointer reply = Start(request);
  auto* answer = new BoundedAnswer(*reply, request.Verb);
  const auto finished =
      QObject::connect(reply, &QNetworkReply::finished, [reply, answer, complete = std::move(completion)] {
        reply->deleteLater();
        complete(answer->Response());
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
