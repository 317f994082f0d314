#pragma once

#include <QJsonObject>
#include <QObject>
#include <QUrl>

// A Socket.IO connection on the default namespace. Main thread only; a handler may close or destroy the client.
class SocketClient : public QObject {
  Q_OBJECT

 public:
  // Connects, and reconnects after every loss until closed. If already open, the URL serves the next reconnection.
  virtual void Open(const QUrl& url) = 0;
  virtual void Close() = 0;
  // Dropped unless connected.
  virtual void Emit(const QString& event, const QJsonObject& argument) = 0;

 signals:
  void Connected();
  // Once for every Connected, unless the client is destroyed first.
  void Disconnected();
  // An attempt to connect has failed; another will follow.
  void Failed(const QString& reason);
  // The JSON text of the event's first argument, empty if it has none.
  void Received(const QString& event, const QByteArray& argument);
};
