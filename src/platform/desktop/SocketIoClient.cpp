#include "platform/desktop/SocketIoClient.h"

#include <QRandomGenerator>
#include <QWebSocket>
#include <cmath>

#include "platform/Clock.h"
#include "platform/desktop/SocketIoFrame.h"

Duration SocketIoClient::RetryDelay(int earlierRetries, double jitter) {
  const std::chrono::duration<double> delay(std::min(std::ldexp(1 + jitter, earlierRetries), 5.0));
  return std::chrono::round<Duration>(delay);
}

SocketIoClient::SocketIoClient() = default;

SocketIoClient::~SocketIoClient() = default;

void SocketIoClient::Open(const QUrl& url) {
  _address = SocketIoFrame::Address(url);
  if (_phase != Phase::Closed) return;
  _retries = 0;
  Attempt();
}

void SocketIoClient::Close() {
  if (_phase == Phase::Connected) _socket->sendTextMessage(SocketIoFrame::kDisconnect);
  if (Release(Phase::Closed)) emit Disconnected();
}

void SocketIoClient::Emit(const QString& event, const QJsonObject& argument) {
  if (_phase == Phase::Connected) _socket->sendTextMessage(SocketIoFrame::WriteEvent(event, argument));
}

void SocketIoClient::Attempt() {
  _phase = Phase::AwaitingHandshake;
  _socket = std::make_unique<QWebSocket>();
  // Queued on the socket itself: no handler runs inside the socket's code, so any of them may destroy it, and what it
  // had still to say goes with it.
  const auto listen = [socket = _socket.get()](auto signal, auto handler) {
    connect(socket, signal, socket, handler, Qt::QueuedConnection);
  };
  const auto lose = [this] {
    if (_socket->closeCode() != QWebSocketProtocol::CloseCodeTooMuchData) return Lose(_socket->errorString());
    qWarning("Socket: closed the connection, since the server sent a frame over %lld bytes",
             _socket->maxAllowedIncomingMessageSize());
    Lose("The server sent a frame over the limit");
  };
  listen(&QWebSocket::textMessageReceived, [this](const QString& message) { Handle(message); });
  listen(&QWebSocket::disconnected, lose);
  listen(qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), lose);
  Limit(kDefaultMaxPayload);
  ExpectWithin(kConnectTimeout);
  _socket->open(_address);
}

// A frame over the limit ends the connection as soon as its length is read, before its payload is taken in.
void SocketIoClient::Limit(qint64 maxPayload) {
  // The figure counts an Engine.IO packet; the room left covers a server that counts it without its type digits.
  constexpr qint64 kFramingSlack = 16;
  const qint64 limit = std::min(maxPayload > 0 ? maxPayload : kDefaultMaxPayload, kLargestMaxPayload) + kFramingSlack;
  _socket->setMaxAllowedIncomingFrameSize(limit);
  _socket->setMaxAllowedIncomingMessageSize(limit);
}

// A signal is always the last step, since its handler may destroy this client.
void SocketIoClient::Handle(const QString& message) {
  using Type = SocketIoFrame::Type;
  const auto frame = SocketIoFrame::Read(message.toUtf8());
  if (_phase == Phase::Connected) ExpectWithin(_patience);

  if (frame.Kind == Type::Open && _phase == Phase::AwaitingHandshake) {
    _phase = Phase::AwaitingConnect;
    _patience = frame.Patience;
    Limit(frame.MaxPayload);
    _socket->sendTextMessage(SocketIoFrame::kConnect);
  } else if (frame.Kind == Type::Connect && _phase == Phase::AwaitingConnect) {
    _phase = Phase::Connected;
    _retries = 0;
    ExpectWithin(_patience);
    emit Connected();
  } else if (frame.Kind == Type::ConnectError && _phase == Phase::AwaitingConnect) {
    Lose("The server refused the connection: " + frame.Text);
  } else if (frame.Kind == Type::Event && _phase == Phase::Connected) {
    emit Received(frame.Text, frame.Argument);
  } else if (frame.Kind == Type::Ping) {
    _socket->sendTextMessage(SocketIoFrame::kPong);
  } else if (frame.Kind == Type::Close) {
    Lose("The server closed the connection");
  } else if (frame.Kind == Type::Malformed) {
    qWarning("Socket: dropped a malformed frame");
  }
}

void SocketIoClient::ExpectWithin(Duration span) {
  _timer = Clock::Instance().After(span, [this] { Lose("The server did not answer in time"); });
}

void SocketIoClient::Lose(const QString& reason) {
  const bool wasConnected = Release(Phase::AwaitingRetry);
  const double jitter = QRandomGenerator::global()->generateDouble() - 0.5;
  _timer = Clock::Instance().After(RetryDelay(_retries++, jitter), [this] { Attempt(); });
  if (wasConnected) {
    emit Disconnected();
  } else {
    emit Failed(reason);
  }
}

bool SocketIoClient::Release(Phase next) {
  _timer.Dispose();
  _socket.reset();
  return std::exchange(_phase, next) == Phase::Connected;
}
