/*
 * Translates between WebSocket text and frames in two layers: the first character gives the
 * Engine.IO type, and after a '4' the second gives the Socket.IO type. Text that fits neither
 * comes back as a default frame, which counts as malformed. No state is kept, so the caller judges
 * whether a frame suits the moment.
 */
#include "platform/desktop/SocketIoFrame.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using FrameType = SocketIoFrame::Type;

QByteArray Compact(const QJsonArray& values) { return QJsonDocument(values).toJson(QJsonDocument::Compact); }

SocketIoFrame ReadHandshake(const QByteArray& json) {
  const QJsonObject handshake = QJsonDocument::fromJson(json).object();
  const std::chrono::milliseconds interval(handshake["pingInterval"].toInt());
  const std::chrono::milliseconds timeout(handshake["pingTimeout"].toInt());
  // A missing or non-numeric field reads as 0 and is refused here too. An interval of 25000 and a
  // timeout of 20000 give a patience of 45 s.
  if (interval <= 0ms || timeout <= 0ms) return {};
  return {.Kind = FrameType::Open, .Patience = interval + timeout};
}

SocketIoFrame ReadEvent(const QByteArray& body) {
  // Digits in front ask for an acknowledgement, which the app never gives.
  const auto start = std::ranges::find_if(body, [](char c) { return c < '0' || c > '9'; }) - body.begin();
  // A body of digits alone leaves nothing to parse, so the array is empty and the frame malformed.
  const QJsonArray values = QJsonDocument::fromJson(body.sliced(start)).array();
  if (!values.at(0).isString()) return {};
  // A JSON document holds an array or an object, so a bare value is written inside an array and
  // the brackets are cut off: 5 becomes [5], then 5.
  const QByteArray argument = values.size() > 1 ? Compact(QJsonArray{values.at(1)}).sliced(1).chopped(1) : QByteArray();
  return {FrameType::Event, values.at(0).toString(), argument};
}

SocketIoFrame ReadPacket(const QByteArray& packet) {
  if (packet.isEmpty()) return {};
  QByteArray body = packet.sliced(1);
  // The default namespace may be spelled out, so 2/,["a"] reads as 2["a"]. A slash still in front
  // names another namespace, and that packet is ignored.
  if (body.startsWith("/,")) body.remove(0, 2);
  if (body.startsWith('/')) return {FrameType::Ignored};
  switch (packet.front()) {
    case '0':
      return {QJsonDocument::fromJson(body).isObject() ? FrameType::Connect : FrameType::Malformed};
    case '1':
      return {body.isEmpty() ? FrameType::Close : FrameType::Malformed};
    case '2':
      return ReadEvent(body);
    case '4':
      return {FrameType::ConnectError, QJsonDocument::fromJson(body).object().value("message").toString()};
    case '3':  // acknowledgements and binary events
    case '5':
    case '6':
      return {FrameType::Ignored};
    default:
      return {};
  }
}

}  // namespace

SocketIoFrame SocketIoFrame::Read(const QByteArray& text) {
  if (text.startsWith('0')) return ReadHandshake(text.sliced(1));
  if (text.startsWith('4')) return ReadPacket(text.sliced(1));
  if (text == "1") return {Type::Close};
  if (text == "2") return {Type::Ping};
  if (text == "6") return {Type::Ignored};
  return {};
}

QByteArray SocketIoFrame::WriteEvent(const QString& name, const QJsonObject& argument) {
  // An event "a" with {"b":1} becomes 42["a",{"b":1}].
  return "42" + Compact({name, argument});
}

QUrl SocketIoFrame::Address(QUrl endpoint) {
  if (endpoint.scheme() == "http") endpoint.setScheme("ws");
  if (endpoint.scheme() == "https") endpoint.setScheme("wss");
  if (endpoint.path().size() <= 1) endpoint.setPath("/socket.io/");
  // Replaces any query that the endpoint had.
  endpoint.setQuery("EIO=4&transport=websocket");
  return endpoint;
}
