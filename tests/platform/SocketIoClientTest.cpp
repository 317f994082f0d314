#include <QSslKey>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebSocketServer>

#include "platform/desktop/SocketIoClient.h"
#include "platform/desktop/SocketIoFrame.h"
#include "support/DevServer.h"
#include "support/FakeClock.h"
#include "support/LogCapture.h"
#include "support/RawHttpServer.h"
#include "support/Testing.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(SocketIoFrame, ReadsWhatAServerMaySend) {
  using Type = SocketIoFrame::Type;
  const struct {
    QByteArray Frame;
    Type Kind;
    QByteArray Argument;
  } cases[] = {
      {R"(42["E",{"id":9007199254740993},"more"])", Type::Event, R"({"id":9007199254740993})"},
      {R"(4217["E",["č"]])", Type::Event, R"(["č"])"},
      {R"(42/,["E"])", Type::Event, ""},
      {R"(42/admin,["E",{}])", Type::Ignored},
      {R"(451-["E",{"_placeholder":true,"num":0}])", Type::Ignored},
      {"41", Type::Close},
      {"41/admin,", Type::Ignored},
      {R"(0{"pingInterval":1e300,"pingTimeout":1})", Type::Malformed},
      {"42" + QByteArray(100'000, '['), Type::Malformed},
  };
  for (const auto& c : cases) {
    const auto frame = SocketIoFrame::Read(c.Frame);
    EXPECT_EQ(frame.Kind, c.Kind) << c.Frame.left(60).data();
    EXPECT_EQ(frame.Argument, c.Argument);
  }
  for (const char* text : {"", "0", "4", "40", "42", "427", "42[]", "42[1]", "42{}", R"(42["E",{)", "1st", "x"}) {
    EXPECT_EQ(SocketIoFrame::Read(text).Kind, Type::Malformed) << text;
  }
}

TEST(SocketIoBackOff, GrowsFromOneSecondToFive) {
  EXPECT_EQ(SocketIoClient::RetryDelay(0, -0.5), 500ms);
  EXPECT_EQ(SocketIoClient::RetryDelay(1, 0.5), 3s);
  EXPECT_EQ(SocketIoClient::RetryDelay(2, 0), 4s);
  EXPECT_EQ(SocketIoClient::RetryDelay(1'000'000, -0.5), 5s);
}

struct SocketIo : testing::Test {
  SocketIo() { Renew(); }

  void Renew() {
    Seen.clear();
    Client = std::make_unique<SocketIoClient>();
    const auto see = [this](const QString& what) {
      Seen.append(what);
      if (OnSeen) OnSeen(what);
    };
    QObject::connect(Client.get(), &SocketClient::Connected, [see] { see("connected"); });
    QObject::connect(Client.get(), &SocketClient::Disconnected, [see] { see("disconnected"); });
    QObject::connect(Client.get(), &SocketClient::Received, see);
    QObject::connect(Client.get(), &SocketClient::Failed, [this, see](const QString& reason) {
      Reason = reason;
      see("failed");
    });
  }
  bool Sees(const QString& what, int times = 1) const {
    return WaitUntil([&] { return Seen.count(what) >= times; });
  }
  static void Pass(Duration span) {
    std::ignore = WaitUntil([] { return false; }, span);
  }

  LogCapture Log;
  FakeClock Time;
  std::unique_ptr<SocketIoClient> Client;
  QStringList Seen;
  QString Reason;
  std::function<void(const QString&)> OnSeen;
};

TEST_F(SocketIo, AnswersPings) {
  const DevServer server;
  server.Control("tuneSockets", {{"pingInterval", 20}});
  Client->Open(server.Url());
  EXPECT_TRUE(WaitUntil([&] { return server.Control("pongs").toInt() >= 3; }));
  EXPECT_THAT(Seen, ElementsAre("connected"));
}

TEST_F(SocketIo, NoticesADeadPeerAndComesBack) {
  const DevServer server;
  server.Control("tuneSockets", {{"pingInterval", 600'000}, {"pingTimeout", 60'000}});
  Client->Open(server.SocketUrl());
  ASSERT_TRUE(Sees("connected"));
  Time.Advance(10min);
  server.EmitFrame(R"(42["alive"])");
  ASSERT_TRUE(Sees("alive"));

  Time.Advance(11min - 1ms);
  EXPECT_EQ(Seen.last(), "alive");
  Time.Advance(1ms);
  EXPECT_EQ(Seen.last(), "disconnected");
  Time.Advance(1500ms);
  ASSERT_TRUE(Sees("connected", 2));
}

TEST_F(SocketIo, BacksOffWhileRefusedAndStartsOverAfterASuccess) {
  const DevServer server;
  server.Control("tuneSockets", {{"refuse", true}});
  Client->Open(server.SocketUrl());
  int failures = 1;
  for (const Duration earliest : {500ms, 1000ms, 2000ms, 4000ms, 5000ms}) {
    ASSERT_TRUE(Sees("failed", failures));
    Time.Advance(earliest - 1ms);
    Pass(100ms);
    EXPECT_EQ(Seen.size(), failures++);
    Time.Advance(5s - earliest + 1ms);
  }
  ASSERT_TRUE(Sees("failed", failures));
  EXPECT_THAT(Reason.toStdString(), HasSubstr("Refused."));

  server.Control("tuneSockets", {{"refuse", false}});
  Time.Advance(5s);
  ASSERT_TRUE(Sees("connected"));
  server.Control("dropSockets", {{"dismiss", true}});
  ASSERT_TRUE(Sees("disconnected"));
  Time.Advance(1500ms);
  ASSERT_TRUE(Sees("connected", 2));
}

TEST_F(SocketIo, GivesUpOnASilentServerAfterTwentySeconds) {
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  Client->Open(QString("http://127.0.0.1:%1").arg(silent.serverPort()));
  ASSERT_TRUE(WaitUntil([&] { return silent.hasPendingConnections(); }));
  Time.Advance(20s - 1ms);
  EXPECT_THAT(Seen, ElementsAre());
  Time.Advance(1ms);
  EXPECT_THAT(Seen, ElementsAre("failed"));
}

TEST_F(SocketIo, EndsTheConnectionAtAFrameOverItsLimitBeforeThePayloadArrives) {
  // An unmasked text frame's head, with the length in the form that Qt asks for.
  const auto head = [](qint64 length) {
    if (length < 126) return QByteArray("\x81") + char(length);
    QByteArray bytes("\x81\x7f");
    for (int shift = 56; shift >= 0; shift -= 8) bytes += char(length >> shift);
    return bytes;
  };
  const QByteArray handshake = R"(0{"sid":"s","pingInterval":25000,"pingTimeout":20000,"maxPayload":1000})";
  const std::pair<QByteArray, qint64> cases[] = {{"", 64 << 20}, {handshake, 64 << 10}};
  for (const auto& [opening, announced] : cases) {
    Renew();
    RawHttpServer server;
    QPointer<QTcpSocket> peer;
    server.OnRequest = [&](const auto& request) {
      request.Upgrade();
      peer = request.Socket;
      if (!opening.isEmpty()) peer->write(head(opening.size()) + opening);
    };
    Client->Open(server.Url());
    // After the handshake, the client's answer to it.
    ASSERT_TRUE(WaitUntil([&] { return peer && (opening.isEmpty() || peer->bytesAvailable() > 0); }));
    peer->write(head(announced) + QByteArray(1000, 'x'));
    // Qt itself gives up on a frame whose payload stops only after 5 s.
    EXPECT_TRUE(WaitUntil([&] { return peer->state() == QTcpSocket::UnconnectedState; }, 2s)) << announced;
    EXPECT_THAT(Seen, ElementsAre("failed"));
    EXPECT_TRUE(Log.Has(QString("the server sent a frame over %1 bytes").arg(opening.isEmpty() ? 1'000'016 : 1016)));
    Time.Advance(5s);
    EXPECT_TRUE(WaitUntil([&] { return server.Connections == 2; })) << announced;
  }
}

TEST_F(SocketIo, AnUnusableAddressFailsAfterOpenHasReturned) {
  for (const char* url : {"", "not a url", "ftp://127.0.0.1/", "http://127.0.0.1:1/"}) {
    Renew();
    Client->Open(QUrl(url));
    EXPECT_THAT(Seen, ElementsAre()) << url;
    EXPECT_TRUE(Sees("failed")) << url;
  }
}

TEST_F(SocketIo, RefusesACertificateUntilItIsTrusted) {
  const QTemporaryDir folder;
  QFile pem(folder.filePath("server.pem"));
  const QString request =
      "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1";
  const QStringList files{"-keyout", pem.fileName(), "-out", pem.fileName()};
  ASSERT_EQ(QProcess::execute("openssl", request.split(' ') + files), 0);
  ASSERT_TRUE(pem.open(QIODevice::ReadOnly));
  const QByteArray identity = pem.readAll();

  const auto original = QSslConfiguration::defaultConfiguration();
  auto tls = original;
  tls.setLocalCertificate(QSslCertificate(identity));
  tls.setPrivateKey(QSslKey(identity, QSsl::Ec));
  tls.setPeerVerifyMode(QSslSocket::VerifyNone);
  QWebSocketServer server("", QWebSocketServer::SecureMode);
  server.setSslConfiguration(tls);
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

  Client->Open(QString("https://127.0.0.1:%1/socket.io/").arg(server.serverPort()));
  ASSERT_TRUE(Sees("failed"));
  EXPECT_FALSE(server.hasPendingConnections());

  auto trusting = original;
  trusting.addCaCertificate(tls.localCertificate());
  QSslConfiguration::setDefaultConfiguration(trusting);
  Time.Advance(5s);
  EXPECT_TRUE(WaitUntil([&] { return server.hasPendingConnections(); }));
  QSslConfiguration::setDefaultConfiguration(original);
}

TEST_F(SocketIo, MayBeClosedOrDestroyedAtAnyMoment) {
  const DevServer server;
  for (const bool destroy : {false, true}) {
    for (const QString moment : {"opening", "connected", "joined", "disconnected", "failed"}) {
      SCOPED_TRACE(moment.toStdString());
      bool hasEnded = false;
      Renew();
      OnSeen = [&](const QString& what) {
        if (what == moment && !std::exchange(hasEnded, true)) {
          destroy ? Client.reset() : Client->Close();
          Seen.clear();
        } else if (what == "connected") {
          for (const char* room : {"common", "auctions"}) Client->Emit("join", {{"room", room}});
        } else if (what == "joined" && moment == "disconnected") {
          server.DropSockets();
        }
      };
      Client->Open(moment == "failed" ? "http://127.0.0.1:1" : server.Url());
      OnSeen("opening");
      ASSERT_TRUE(WaitUntil([&] { return hasEnded && server.Rooms().isEmpty(); }));
      Time.Advance(1min);
      Pass(50ms);
      EXPECT_THAT(Seen, ElementsAre());
    }
  }
}

}  // namespace
