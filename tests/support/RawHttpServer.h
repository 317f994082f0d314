#pragma once

#include <QCryptographicHash>
#include <QMap>
#include <QPointer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

// Shows a test the very bytes that a client sent, and lets it answer with any.
class RawHttpServer {
 public:
  struct Request {
    void Reply(const QByteArray& body, int status = 200, const QByteArray& headers = {}) const {
      Socket->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\n" + headers +
                    "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }

    // Writes the head, then the piece again and again for as long as the client takes them. Over TLS what is written
    // waits encrypted too, and is taken from the first buffer as it is encrypted.
    void ReplyWithoutEnd(const QByteArray& head, const QByteArray& piece) const {
      Socket->write(head);
      auto* tls = qobject_cast<QSslSocket*>(Socket.data());
      const auto more = [socket = Socket, tls, piece] {
        const auto waiting = [&] { return socket->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0); };
        while (waiting() < 4 * piece.size() && socket->write(piece) > 0) {
        }
      };
      QObject::connect(Socket, &QTcpSocket::bytesWritten, Socket, more);
      if (tls) QObject::connect(tls, &QSslSocket::encryptedBytesWritten, tls, more);
      more();
    }

    // Accepts a WebSocket upgrade; what the client sends then stays unread.
    void Upgrade() const {
      const QByteArray key = Headers.value("sec-websocket-key") + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
      const QByteArray accept = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toBase64();
      Socket->write("HTTP/1.1 101 X\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " + accept +
                    "\r\n\r\n");
    }

    // The verb and the target, such as "GET /news".
    QByteArray Line;
    // By lower-case name.
    QMap<QByteArray, QByteArray> Headers;
    QByteArray Body;
    QPointer<QTcpSocket> Socket;
  };

  explicit RawHttpServer(std::unique_ptr<QTcpServer> server = std::make_unique<QTcpServer>())
      : _server(std::move(server)) {
    _server->listen(QHostAddress::LocalHost);
    QObject::connect(_server.get(), &QTcpServer::pendingConnectionAvailable, [this] {
      QTcpSocket* socket = _server->nextPendingConnection();
      ++Connections;
      QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Read(*socket); });
    });
  }

  QString Url(const QString& origin = "http://127.0.0.1") const {
    return origin + ':' + QString::number(_server->serverPort());
  }

  std::function<void(const Request&)> OnRequest;
  std::vector<Request> Received;
  int Connections = 0;

 private:
  void Read(QTcpSocket& socket) {
    const QByteArray bytes = socket.peek(socket.bytesAvailable());
    const qsizetype headSize = bytes.indexOf("\r\n\r\n");
    if (headSize < 0) return;
    QByteArrayList lines = bytes.first(headSize).split('\n');
    Request request{.Line = lines.takeFirst().replace(" HTTP/1.1\r", ""), .Socket = &socket};
    for (const QByteArray& line : lines) {
      const qsizetype colon = line.indexOf(':');
      request.Headers[line.first(colon).toLower()] = line.sliced(colon + 1).trimmed();
    }
    request.Body = bytes.sliced(headSize + 4);
    if (request.Body.size() < request.Headers.value("content-length").toInt()) return;
    socket.skip(bytes.size());
    Received.push_back(request);
    if (OnRequest) OnRequest(request);
  }

  std::unique_ptr<QTcpServer> _server;
};
