#pragma once

#include <QPointer>
#include <deque>
#include <memory>

#include "platform/LogThrottle.h"
#include "platform/SocketClient.h"
#include "platform/Subscription.h"
#include "platform/Time.h"

class QSslSocket;
class QWebSocket;

// Socket.IO over a WebSocket from the start, with no long polling.
class SocketIoClient final : public SocketClient {
 public:
  static constexpr Duration kConnectTimeout = 20s;
  // The largest frame or message taken in, since one is taken in whole before it is read. A server's handshake names
  // what the server takes in, not what it sends, so this holds whatever it names.
  static constexpr qint64 kLargestMessage = 16 << 20;
  // Frames read and not yet handled, in count and in characters, past which the server counts as flooding the client.
  static constexpr int kMostWaiting = 10'000;
  static constexpr qint64 kMostWaitingSize = 4 * kLargestMessage;
  // Bytes sent and not yet taken by the server, past which it counts as no longer reading.
  static constexpr qint64 kMostUnsent = 1 << 20;

  // Doubles from 1 s with every retry, spread by a jitter of -0.5 to 0.5, and never exceeds 5 s.
  static Duration RetryDelay(int earlierRetries, double jitter);

  SocketIoClient();
  ~SocketIoClient() override;

  void Open(const QUrl& url) override;
  void Close() override;
  void Emit(const QString& event, const QJsonObject& argument) override;

 private:
  enum class Phase { Closed, AwaitingRetry, AwaitingHandshake, AwaitingConnect, Connected };

  void Attempt();
  void Take(const QString& message);
  void HandleWaiting();
  void Handle(const QString& message);
  void Send(const QString& text);
  void BoundUnsent();
  void LoseClosed();
  void DropMalformed();
  void ExpectWithin(Duration span);
  void Lose(const QString& reason);
  // Answers whether it was connected.
  bool Release(Phase next);

  QUrl _address;
  Phase _phase = Phase::Closed;
  int _retries = 0;
  Duration _patience{};
  std::unique_ptr<QWebSocket> _socket;
  // The socket that `_socket` reads from and writes to, when it is a TLS one.
  QPointer<QSslSocket> _tls;
  // What the socket has read and the client not yet handled.
  std::deque<QString> _waiting;
  qint64 _waitingSize = 0;
  bool _isFlooded = false;
  bool _isBackedUp = false;
  // A server that sends nothing else would fill the log.
  LogThrottle _malformed;
  // The next retry, or the moment at which the server counts as dead.
  Subscription _timer;
};
