#include "platform/desktop/SocketIoClient.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QSslSocket>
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
  if (_phase == Phase::Connected) Send(SocketIoFrame::kDisconnect);
  if (Release(Phase::Closed)) emit Disconnected();
}

void SocketIoClient::Emit(const QString& event, const QJsonObject& argument) {
  if (_phase == Phase::Connected) Send(SocketIoFrame::WriteEvent(event, argument));
}

void SocketIoClient::Attempt() {
  _phase = Phase::AwaitingHandshake;
  _socket = std::make_unique<QWebSocket>();
  QWebSocket* socket = _socket.get();
  // What the socket says is handled at a later pass, queued on the socket itself: no handler runs inside the socket's
  // code, so any of them may destroy it, and what it had still to say goes with it. Its messages wait in a bounded
  // list of the client's own, since a server can send them faster than the main loop takes queued events.
  const auto later = [socket](auto signal, auto handler) {
    connect(socket, signal, socket, handler, Qt::QueuedConnection);
  };
  connect(socket, &QWebSocket::textMessageReceived, socket, [this](const QString& text) { Take(text); });
  later(&QWebSocket::disconnected, [this] { LoseClosed(); });
  later(qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), [this] { LoseClosed(); });
  // A frame over the limit ends the connection as soon as its length is read, before its payload is taken in.
  socket->setMaxAllowedIncomingFrameSize(kLargestMessage);
  socket->setMaxAllowedIncomingMessageSize(kLargestMessage);
  ExpectWithin(kConnectTimeout);
  socket->open(_address);
  // Qt answers a server's WebSocket ping by itself and tells of none, and its answer waits to be sent as what the
  // client sends does. So what waits is also looked at after each read of the socket from which Qt reads, its child,
  // which an address that Qt refuses at once never gets.
  auto* transport = socket->findChild<QTcpSocket*>({}, Qt::FindDirectChildrenOnly);
  _tls = qobject_cast<QSslSocket*>(transport);
  if (transport) connect(transport, &QIODevice::readyRead, socket, [this] { BoundUnsent(); });
}

// Runs inside the socket's code, so it only puts the message aside.
void SocketIoClient::Take(const QString& message) {
  if (_isFlooded) return;
  if (_waiting.empty()) {
    const auto handle = [this] { HandleWaiting(); };
    QMetaObject::invokeMethod(_socket.get(), handle, Qt::QueuedConnection);
  }
  _waiting.push_back(message);
  _waitingSize += message.size();
  if (std::ssize(_waiting) > kMostWaiting || _waitingSize > kMostWaitingSize) {
    _isFlooded = true;
    _waiting.clear();
    _waitingSize = 0;
  }
}

void SocketIoClient::HandleWaiting() {
  if (_isFlooded) {
    qWarning("Socket: closed the connection, since more than %d frames, or %lld characters, waited to be handled",
             kMostWaiting, kMostWaitingSize);
    return Lose("The server sent frames faster than they could be handled");
  }
  // Gone once a handler has closed or destroyed this client.
  const QPointer<QWebSocket> socket = _socket.get();
  while (socket && !_waiting.empty()) {
    const QString message = std::move(_waiting.front());
    _waiting.pop_front();
    _waitingSize -= message.size();
    Handle(message);
  }
}

// A signal is always the last step, since its handler may destroy this client.
void SocketIoClient::Handle(const QString& message) {
  using Type = SocketIoFrame::Type;
  const auto frame = SocketIoFrame::Read(message.toUtf8());
  // Only a frame that decodes is a sign of life. A WebSocket ping is none: Qt answers it for any peer, and the patience
  // is what the handshake names for the server's own pings.
  if (_phase == Phase::Connected && frame.Kind != Type::Malformed) ExpectWithin(_patience);

  if (frame.Kind == Type::Open && _phase == Phase::AwaitingHandshake) {
    _phase = Phase::AwaitingConnect;
    _patience = frame.Patience;
    Send(SocketIoFrame::kConnect);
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
    Send(SocketIoFrame::kPong);
  } else if (frame.Kind == Type::Close) {
    Lose("The server closed the connection");
  } else if (frame.Kind == Type::Malformed) {
    DropMalformed();
  }
}

// Qt's own close at a frame or a message over the limit looks like a server's close with the same code but for its
// reason, which is one of Qt's own texts (untranslated: the app loads no translation of Qt's).
void SocketIoClient::LoseClosed() {
  const QString reason = _socket->closeReason();
  const bool isOversized = _socket->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData &&
                           (reason == "Maximum framesize exceeded." || reason == "Received message is too big.");
  if (!isOversized) return Lose(_socket->errorString());
  qWarning("Socket: closed the connection, since the server sent a frame over %lld bytes", kLargestMessage);
  Lose("The server sent a frame over the limit");
}

void SocketIoClient::Send(const QString& text) {
  _socket->sendTextMessage(text);
  BoundUnsent();
}

// A server that reads nothing leaves all that is sent in the socket's buffer, which grows with every pong. Over TLS the
// socket counts only what it has still to encrypt, and encrypts all that it is given as soon as it can. Ended at a
// later pass, since this runs inside a caller's Emit or the socket's own code.
void SocketIoClient::BoundUnsent() {
  const qint64 unsent = _socket->bytesToWrite() + (_tls ? _tls->encryptedBytesToWrite() : 0);
  if (unsent <= kMostUnsent || std::exchange(_isBackedUp, true)) return;
  const auto lose = [this] {
    qWarning("Socket: closed the connection, since the server left more than %lld bytes unread", kMostUnsent);
    Lose("The server does not read what the client sends");
  };
  QMetaObject::invokeMethod(_socket.get(), lose, Qt::QueuedConnection);
}

void SocketIoClient::DropMalformed() {
  _malformed.Count([](int count) {
    if (count == 1) {
      qWarning("Socket: dropped a malformed frame");
    } else {
      qWarning("Socket: dropped %d malformed frames since the last such line", count);
    }
  });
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
  _tls = nullptr;
  _waiting.clear();
  _waitingSize = 0;
  _isFlooded = false;
  _isBackedUp = false;
  return std::exchange(_phase, next) == Phase::Connected;
}
