#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSslServer>
#include <QTcpServer>
#include <QTimer>
#include <QWebSocketServer>

#include "platform/desktop/SocketIoClient.h"
#include "platform/desktop/SocketIoFrame.h"
#include "support/DevServer.h"
#include "support/FakeClock.h"
#include "support/LogCapture.h"
#include "support/RawHttpServer.h"
#include "support/SelfSigned.h"
#include "support/Testing.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// An unmasked frame's head, with the length in the shortest form, which Qt asks for.
QByteArray Head(qint64 length, char opcode = '\x81') {
  QByteArray bytes(1, opcode);
  if (length < 126) return bytes + char(length);
  if (length < 65536) return bytes + '\x7e' + char(length >> 8) + char(length);
  bytes += '\x7f';
  for (int shift = 56; shift >= 0; shift -= 8) bytes += char(length >> shift);
  return bytes;
}

QByteArray TextFrame(const QByteArray& text) { return Head(text.size()) + text; }

// Of the short masked text frames that a client sent.
int Pongs(const QByteArray& sent) {
  int pongs = 0;
  for (qsizetype at = 0; at + 1 < sent.size(); at += 6 + (sent[at + 1] & 0x7f)) pongs += sent.mid(at, 2) == "\x81\x81";
  return pongs;
}

QByteArray Handshake(qint64 maxPayload) {
  return QString(R"(0{"sid":"s","pingInterval":25000,"pingTimeout":20000,"maxPayload":%1})").arg(maxPayload).toUtf8();
}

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
  // Opens the client on a raw server and takes it through the handshake that names this maxPayload, and through the
  // connect unless the server names none. The server's end, from which the client's frames are left unread.
  QPointer<QTcpSocket> Serve(RawHttpServer& server, qint64 maxPayload = 1'000'000) {
    QPointer<QTcpSocket> peer;
    server.OnRequest = [&](const auto& request) {
      request.Upgrade();
      peer = request.Socket;
      if (maxPayload) peer->write(TextFrame(Handshake(maxPayload)));
    };
    Client->Open(server.Url());
    if (!WaitUntil([&] { return peer; })) return {};
    if (!maxPayload) return peer;
    // The client's answer to the handshake, which asks to connect.
    if (!WaitUntil([&] { return peer->bytesAvailable() > 0; })) return {};
    peer->write(TextFrame("40{}"));
    return Sees("connected") ? peer : nullptr;
  }

  // Writes the frames and then an event, and waits until the client has handled the event or lost the connection, so
  // that frames come in batches within what may wait. Answers whether the event was handled.
  bool Handles(QTcpSocket& peer, const QByteArray& frames) {
    const auto handled = [this, after = Seen.count("after") + 1] { return Seen.count("after") >= after; };
    peer.write(frames + TextFrame(R"(42["after"])"));
    std::ignore = WaitUntil([&] { return handled() || Seen.contains("disconnected"); });
    return handled();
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

TEST_F(SocketIo, BoundsFramesByItsOwnLimitWhateverTheServerNamesAndDropsOnesOverItBeforeTheirPayload) {
  constexpr qint64 kOver = SocketIoClient::kLargestMessage + 1;
  const auto big = [](qsizetype size) { return TextFrame(R"(42["big",")" + QByteArray(size, 'x') + R"("])"); };
  const QByteArray closing = Head(2, '\x88') + "\x03\xf1";
  const struct {
    qint64 Named;
    QByteArray Frame;
    QString Outcome;
    bool IsOversized;
  } cases[] = {
      {1'000'000, big(1'100'000), "big", false},
      {1'000'000, big(10'000'000), "big", false},
      {0, Head(kOver) + QByteArray(1000, 'x'), "failed", true},
      {1'000'000, Head(kOver) + QByteArray(1000, 'x'), "disconnected", true},
      {qint64(1) << 40, Head(64 << 20) + QByteArray(1000, 'x'), "disconnected", true},
      // The server's own close with 1009 says that the client sent too much, not that the server did.
      {1'000'000, closing, "disconnected", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Outcome.toStdString() + " after a handshake naming " + std::to_string(c.Named));
    Renew();
    const auto earlier = Log.Lines().size();
    RawHttpServer server;
    const QPointer<QTcpSocket> peer = Serve(server, c.Named);
    ASSERT_TRUE(peer);
    peer->write(c.Frame);
    ASSERT_TRUE(WaitUntil([&] { return Seen.size() > 1 || Seen.value(0) == "failed"; }));
    EXPECT_EQ(Seen.last(), c.Outcome);
    if (c.Outcome == "big") {
      EXPECT_THAT(Log.Lines().mid(earlier), ElementsAre());
      continue;
    }
    // Qt itself gives up on a frame whose payload stops only after 5 s.
    EXPECT_TRUE(WaitUntil([&] { return peer->state() == QTcpSocket::UnconnectedState; }, 2s));
    const QString oversized = QString("Socket: closed the connection, since the server sent a frame over %1 bytes")
                                  .arg(SocketIoClient::kLargestMessage);
    EXPECT_EQ(Log.Lines().mid(earlier).filter("sent a frame over"),
              c.IsOversized ? QStringList{oversized} : QStringList());
    Time.Advance(5s);
    EXPECT_TRUE(WaitUntil([&] { return server.Connections == 2; }));
  }
}

TEST_F(SocketIo, EndsAFloodOfSmallFramesBeforeMoreThanItsBoundWaitAndComesBack) {
  constexpr int kBound = SocketIoClient::kMostWaiting;
  for (const QByteArray frame : {"2", "6"}) {
    SCOPED_TRACE(frame.data());
    Renew();
    const auto earlier = Log.Lines().size();
    RawHttpServer server;
    const QPointer<QTcpSocket> peer = Serve(server);
    ASSERT_TRUE(peer);
    // Written at once, this comes in reads far larger than the bound, faster than any main loop handles it.
    peer->write(TextFrame(frame).repeated(10 * kBound));
    QByteArray answers;
    QObject::connect(peer, &QTcpSocket::readyRead, [&] { answers += peer->readAll(); });
    EXPECT_TRUE(WaitUntil([&] { return Seen.contains("disconnected"); }, 10s)) << Pongs(answers) << " pongs";
    EXPECT_EQ(Log.Lines().mid(earlier).filter(QString("more than %1 frames").arg(kBound)).size(), 1);
    EXPECT_TRUE(WaitUntil([&] { return peer->state() == QTcpSocket::UnconnectedState; }, 2s));
    // Each pong is a frame that was handled, not left waiting.
    EXPECT_LE(Pongs(answers), kBound);
    Time.Advance(5s);
    EXPECT_TRUE(WaitUntil([&] { return server.Connections == 2; }));
  }
}

TEST_F(SocketIo, EndsTheConnectionWhenTheServerStopsReadingWhatItIsSent) {
  RawHttpServer server;
  const QPointer<QTcpSocket> peer = Serve(server);
  ASSERT_TRUE(peer);
  // Qt stops taking from the kernel once this much waits unread, and the kernel's buffers then fill.
  peer->setReadBufferSize(4096);
  // Pings in batches, each handled before the next is sent; every one is answered.
  int batches = 0;
  while (batches < 1000 && peer && Handles(*peer, TextFrame("2").repeated(5000))) ++batches;
  EXPECT_TRUE(Seen.contains("disconnected")) << batches << " batches";
  EXPECT_EQ(Log.Lines().filter("unread").size(), 1);
  Time.Advance(5s);
  EXPECT_TRUE(WaitUntil([&] { return server.Connections == 2; }));
}

TEST_F(SocketIo, EndsEachConnectionOnWhichTheServerReadsNothingAndPingsWithoutEndAndComesBack) {
  const QSslConfiguration tls = SelfSignedServer();
  ASSERT_FALSE(tls.isNull());
  const Trusting trusting(tls);
  // WebSocket pings of the largest size, which Qt answers by itself, as fast as the client takes them in.
  const QByteArray pings = (Head(125, '\x89') + QByteArray(125, 'p')).repeated(512);
  // AddressSanitizer sets freed memory aside, up to 256 MiB, and keeps more of its own: there a hundred connections
  // leave the resident memory about 440 MiB higher, and flat from then on.
#ifdef __SANITIZE_ADDRESS__
  constexpr qint64 kHeldBySanitizer = 640 << 20;
#else
  constexpr qint64 kHeldBySanitizer = 0;
#endif
  // Over TLS Qt reads all that the kernel holds for it in one go, and answers it before the client looks again.
  for (const auto& [isSecure, bound] : {std::pair(false, 8 << 20), std::pair(true, 16 << 20)}) {
    SCOPED_TRACE(isSecure ? "wss" : "ws");
    Renew();
    const auto earlier = Log.Lines().size();
    auto listener = std::make_unique<QSslServer>();
    listener->setSslConfiguration(tls);
    RawHttpServer server(isSecure ? std::move(listener) : std::make_unique<QTcpServer>());
    server.OnRequest = [&](const auto& request) {
      request.Upgrade();
      // Qt stops taking from the kernel once this much waits unread, and the kernel's buffers then fill.
      request.Socket->setReadBufferSize(4096);
      QObject::connect(request.Socket, &QTcpSocket::disconnected, request.Socket, &QObject::deleteLater);
      request.ReplyWithoutEnd(TextFrame(Handshake(1'000'000)) + TextFrame("40{}"), pings);
    };
    Client->Open(server.Url(isSecure ? "https://127.0.0.1" : "http://127.0.0.1"));
    const qint64 memoryBound = bound + kHeldBySanitizer;
    const qint64 before = Resident();
    qint64 most = before;
    int losses = 0;
    // Wakes the loop below between connections.
    QTimer awake;
    awake.start(100ms);
    // Without the pauses of WaitUntil, so that the pings flow as fast as they can.
    for (QDeadlineTimer pinging(3s); !pinging.hasExpired() && most - before <= memoryBound;) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      most = std::max(most, Resident());
      if (Seen.count("disconnected") > losses) {
        ++losses;
        Time.Advance(5s);
      }
    }
    EXPECT_LE(most - before, memoryBound);
    EXPECT_GE(losses, 2);
    const QString unread = QString("Socket: closed the connection, since the server left more than %1 bytes unread")
                               .arg(SocketIoClient::kMostUnsent);
    EXPECT_EQ(Log.Lines().mid(earlier), QStringList(losses, unread));
    EXPECT_TRUE(Sees("connected", losses + 1));
  }
}

TEST_F(SocketIo, TellsOfMalformedFramesAtMostOnceASecond) {
  RawHttpServer server;
  const QPointer<QTcpSocket> peer = Serve(server);
  ASSERT_TRUE(peer);
  const auto malformed = [&] { return Log.Lines().filter("malformed"); };
  const auto send = [&](int frames) {
    for (int sent = 0; sent < frames; sent += 1000) {
      if (!Handles(*peer, TextFrame("junk").repeated(std::min(frames - sent, 1000)))) return false;
    }
    return true;
  };
  ASSERT_TRUE(send(10'000));
  EXPECT_THAT(malformed(), ElementsAre("Socket: dropped a malformed frame"));

  Time.Advance(1s);
  ASSERT_TRUE(send(1));
  EXPECT_THAT(malformed(), ElementsAre("Socket: dropped a malformed frame",
                                       "Socket: dropped 10000 malformed frames since the last such line"));
  EXPECT_FALSE(Seen.contains("disconnected"));
}

TEST_F(SocketIo, GivesUpOnAServerThatSendsOnlyFramesThatDoNotDecodeAndComesBack) {
  RawHttpServer server;
  const QPointer<QTcpSocket> peer = Serve(server);
  ASSERT_TRUE(peer);
  // A malformed frame every 5 s, each far enough after the one before for a line of its own, until 40 s after the
  // connect; the handshake's interval and timeout add up to 45 s.
  for (int lines = 1; lines <= 8; ++lines) {
    Time.Advance(5s);
    peer->write(TextFrame("junk"));
    ASSERT_TRUE(WaitUntil([&] { return Log.Lines().filter("malformed").size() == lines; }));
  }
  Time.Advance(5s - 1ms);
  EXPECT_THAT(Seen, ElementsAre("connected"));
  Time.Advance(1ms);
  ASSERT_THAT(Seen, ElementsAre("connected", "disconnected"));
  Time.Advance(5s);
  ASSERT_TRUE(Serve(server));
  EXPECT_TRUE(Sees("connected", 2));
}

TEST_F(SocketIo, AnUnusableAddressFailsAfterOpenHasReturned) {
  for (const char* url : {"", "not a url", "ftp://127.0.0.1/", "http://127.0.0.1:1/"}) {
    Renew();
    Client->Open(QUrl(url));
    EXPECT_THAT(Seen, ElementsAre()) << url;
    EXPECT_TRUE(Sees("failed")) << url;
  }
  // Each retry would repeat a line.
  EXPECT_THAT(Log.Lines(), ElementsAre());
}

TEST_F(SocketIo, RefusesACertificateUntilItIsTrusted) {
  const QSslConfiguration tls = SelfSignedServer();
  ASSERT_FALSE(tls.isNull());
  QWebSocketServer server("", QWebSocketServer::SecureMode);
  server.setSslConfiguration(tls);
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

  Client->Open(QString("https://127.0.0.1:%1/socket.io/").arg(server.serverPort()));
  ASSERT_TRUE(Sees("failed"));
  EXPECT_FALSE(server.hasPendingConnections());

  const Trusting trusting(tls);
  Time.Advance(5s);
  EXPECT_TRUE(WaitUntil([&] { return server.hasPendingConnections(); }));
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
