#pragma once

#include <memory>

#include "platform/SocketClient.h"
#include "platform/Subscription.h"
#include "platform/Time.h"

class QWebSocket;

// Socket.IO over a WebSocket from the start, with no long polling.
class SocketIoClient final : public SocketClient {
 public:
  static constexpr Duration kConnectTimeout = 20s;
  // The largest packet taken before the server has named its own, or when it names none: the figure that servers
  // name by default.
  static constexpr qint64 kDefaultMaxPayload = 1'000'000;
  // The largest packet taken whatever a server names, since a frame is taken in whole before it is read.
  static constexpr qint64 kLargestMaxPayload = 16 << 20;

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
  void Limit(qint64 maxPayload);
  void Handle(const QString& message);
  void ExpectWithin(Duration span);
  void Lose(const QString& reason);
  // Answers whether it was connected.
  bool Release(Phase next);

  QUrl _address;
  Phase _phase = Phase::Closed;
  int _retries = 0;
  Duration _patience{};
  std::unique_ptr<QWebSocket> _socket;
  // The next retry, or the moment at which the server counts as dead.
  Subscription _timer;
};
