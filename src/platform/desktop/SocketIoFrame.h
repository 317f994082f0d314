#pragma once

#include <QJsonObject>
#include <QUrl>

#include "platform/Time.h"

// One WebSocket text message of Engine.IO 4 carrying Socket.IO 5, as a client of the default namespace sees it.
struct SocketIoFrame {
  enum class Type { Malformed, Ignored, Open, Ping, Close, Connect, ConnectError, Event };

  static constexpr auto kPong = "3";
  static constexpr auto kConnect = "40";
  static constexpr auto kDisconnect = "41";

  // Takes any input.
  static SocketIoFrame Read(const QByteArray& text);
  static QByteArray WriteEvent(const QString& name, const QJsonObject& argument);
  // The WebSocket address of an http or https endpoint.
  static QUrl Address(QUrl endpoint);

  Type Kind = Type::Malformed;
  // An event's name, or the reason of a ConnectError.
  QString Text;
  // The JSON text of an event's first argument.
  QByteArray Argument;
  // Of Open: the longest that a living server stays silent.
  Duration Patience{};
};
