/*
 * Tests the HTTP client over real local sockets. RawHttpServer keeps what it receives and answers
 * through OnRequest, which each test sets before it sends. The fixture's Send and the free
 * function Exchange turn the asynchronous call into a plain one by running events until the
 * response arrives. A transport failure shows as Status 0 with a text in TransportError, while an
 * HTTP error keeps its status and body.
 */
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>

#include "platform/desktop/QtHttpClient.h"
#include "support/FakeClock.h"
#include "support/RawHttpServer.h"
#include "support/Testing.h"

namespace {

HttpResponse Exchange(HttpClient& client, const HttpRequest& request) {
  std::optional<HttpResponse> response;
  // The Subscription has to be held until the wait is over, because disposing it cancels the
  // request. The callback must not run inside Send, where a caller would not have its Subscription
  // yet.
  const Subscription running = client.Send(request, [&](const HttpResponse& arrived) { response = arrived; });
  EXPECT_FALSE(response) << "Completed inside Send";
  EXPECT_TRUE(WaitUntil([&] { return response.has_value(); }));
  return response.value_or(HttpResponse());
}

struct QtHttpClientTest : testing::Test {
  HttpResponse Send(const QByteArray& verb, const QByteArray& body = {}) {
    return Exchange(client, {verb, server.Url(), {{"Authorization", "Bearer a"}}, body});
  }

  // Declared before the client, so the fake clock exists first and is destroyed last. The deadline
  // test moves it to let the client's time run out.
  FakeClock time;
  RawHttpServer server;
  QtHttpClient client;
};

TEST_F(QtHttpClientTest, KeepsItsConnectionAndHandsBackEveryStatusWithItsBody) {
  for (const int status : {200, 400, 401, 404, 500, 503}) {
    server.OnRequest = [=](const auto& request) { request.Reply("text", status, "Set-Cookie: user=1\r\n"); };
    for (const char* verb : {"GET", "POST"}) {
      const HttpResponse response = Send(verb);
      EXPECT_EQ(response.Status, status) << verb;
      EXPECT_EQ(response.Body, "text") << verb << status;
    }
    EXPECT_EQ(server.Connections, 1);
  }
  // Six statuses with two verbs each are 12 requests, all over one connection. The cookie set by
  // every answer must not come back in the last of them.
  EXPECT_EQ(server.Received.size(), 12);
  EXPECT_FALSE(server.Received.back().Headers.contains("cookie"));
}

TEST_F(QtHttpClientTest, AChallengeIsAnOrdinary401) {
  for (const QByteArray scheme : {"Bearer", "Basic"}) {
    server.OnRequest = [=](const auto& r) { r.Reply("why", 401, "WWW-Authenticate: " + scheme + " realm=\"a\"\r\n"); };
    const HttpResponse response = Send("POST", "a=1");
    EXPECT_EQ(response.Status, 401);
    EXPECT_EQ(response.Body, "why");
  }
  // One request for each scheme: the client must not try again with other credentials after a
  // challenge.
  EXPECT_EQ(server.Received.size(), 2);
}

TEST_F(QtHttpClientTest, AChangeIsNeverSentTwiceWhenTheConnectionDrops) {
  // GET is answered and keeps the connection open; any other verb is cut off once it has arrived.
  // A change sent over a reused connection is the case in which an HTTP stack may try again by
  // itself.
  server.OnRequest = [](const auto& r) { r.Line.startsWith("GET") ? r.Reply("") : r.Socket->disconnectFromHost(); };
  const std::pair<QByteArray, QByteArray> cases[] = {{"POST", "amount=5"}, {"POST", ""}, {"PATCH", ""}};
  for (const auto& [verb, body] : cases) {
    server.Received.clear();
    ASSERT_EQ(Send("GET").Status, 200);
    const HttpResponse response = Send(verb, body);
    EXPECT_EQ(response.Status, 0);
    EXPECT_FALSE(response.TransportError.isEmpty());
    ASSERT_EQ(Send("GET").Status, 200);
    // The GET before, the change and the GET after make three. A repeated change would make four.
    EXPECT_EQ(server.Received.size(), 3) << verb.constData() << body.constData();
  }
}

TEST_F(QtHttpClientTest, ALargeBodyArrivesWhole) {
  QByteArray body;
  for (int i = 0; i < 200'000; ++i) body += QByteArray::number(i);
  server.OnRequest = [](const auto& request) { request.Reply(""); };
  ASSERT_EQ(Send("POST", body).Status, 200);
  // The numbers run to 1,088,890 bytes. Comparing inside EXPECT_TRUE keeps a failure from printing
  // both bodies.
  EXPECT_TRUE(server.Received[0].Body == body);
}

TEST_F(QtHttpClientTest, AStallALateAnswerOrOneThatBreaksOffIsATransportFailure) {
  QtHttpClient impatient(200ms);
  for (const char* verb : {"GET", "POST"}) {
    server.OnRequest = nullptr;
    EXPECT_EQ(Exchange(impatient, {verb, server.Url()}).TransportError, "Timed out");
    server.OnRequest = [](const auto& request) {
      // Nine bytes are announced and four are sent before the connection closes, so the 200 must
      // not be reported as a success.
      request.Socket->write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
      request.Socket->disconnectFromHost();
    };
    EXPECT_EQ(Send(verb).Status, 0);
  }

  server.OnRequest = [](const auto& request) {
    request.Socket->write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
  };
  std::optional<HttpResponse> late;
  const Subscription running = client.Send({"GET", server.Url()}, [&](const auto& response) { late = response; });
  // The request has to be under way before the clock moves, otherwise the deadline would not be
  // tested on a half-received answer.
  ASSERT_TRUE(WaitUntil([&] { return !server.Received.empty(); }));
  // One millisecond short of the deadline nothing may happen, and the next one ends the request.
  // The fake clock makes the 180 s pass at once.
  time.Advance(QtHttpClient::kDeadline - 1ms);
  EXPECT_FALSE(late);
  time.Advance(1ms);
  ASSERT_TRUE(WaitUntil([&] { return late.has_value(); }));
  EXPECT_EQ(late->Status, 0);
  EXPECT_EQ(late->TransportError, "GET took longer than 180 s");
}

TEST_F(QtHttpClientTest, AnAnswerWithoutEndFailsWithinItsBound) {
  // 64 << 10 is 65,536 bytes, which the chunk header states in hexadecimal as 10000. The final
  // empty chunk never comes, so the answer has no end.
  const QByteArray piece(64 << 10, 'x');
  server.OnRequest = [&](const auto& request) {
    request.ReplyWithoutEnd("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                            QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
  };
  // AddressSanitizer sets freed memory aside, up to 256 MiB, to catch its later use: there the resident memory also
  // holds what was taken in and let go. Without end it passes either bound within a second.
#ifdef __SANITIZE_ADDRESS__
  constexpr qint64 kMemoryBound = 16 * QtHttpClient::kAnswerLimit;
#else
  // Four times 16 MiB allows 64 MiB above the memory in use before the request, enough for buffers
  // but not for an answer that keeps piling up.
  constexpr qint64 kMemoryBound = 4 * QtHttpClient::kAnswerLimit;
#endif
  const qint64 before = Resident();
  qint64 most = before;
  std::optional<HttpResponse> response;
  const Subscription running = client.Send({"GET", server.Url()}, [&](const auto& arrived) { response = arrived; });
  // Without the pauses of WaitUntil, so that the answer flows as fast as it can.
  for (QDeadlineTimer patience(30s); !response && most - before <= kMemoryBound && !patience.hasExpired();) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    most = std::max(most, Resident());
  }
  EXPECT_LT(most - before, kMemoryBound);
  ASSERT_TRUE(response);
  EXPECT_EQ(response->Status, 0);
  EXPECT_EQ(response->TransportError, "the answer to GET passed 16 MiB");
}

TEST_F(QtHttpClientTest, AnAnswerPastItsBoundFailsAndOneAtItArrives) {
  constexpr qint64 kLimit = QtHttpClient::kAnswerLimit;
  // Puts the body into a single chunk without announcing a total length, so the client has to
  // count the bytes as they come.
  const auto chunked = [](const QByteArray& body) {
    return "HTTP/1.1 404 X\r\nTransfer-Encoding: chunked\r\n\r\n" + QByteArray::number(body.size(), 16) + "\r\n" +
           body + "\r\n0\r\n\r\n";
  };
  // "announced" sends a single byte, so the refusal must come from the Content-Length. "counted"
  // is one byte too long without saying so. "at the bound" has exactly the limit and must arrive
  // whole, with its 404.
  const struct {
    const char* Name;
    QByteArray Answer;
    int Status;
  } cases[] = {
      {"announced", "HTTP/1.1 200 X\r\nContent-Length: " + QByteArray::number(kLimit + 1) + "\r\n\r\nx", 0},
      {"counted", chunked(QByteArray(kLimit + 1, 'x')), 0},
      {"at the bound", chunked(QByteArray(kLimit, 'x')), 404},
  };
  for (const auto& c : cases) {
    server.OnRequest = [&](const auto& request) { request.Socket->write(c.Answer); };
    const HttpResponse response = Send("POST");
    EXPECT_EQ(response.Status, c.Status) << c.Name;
    EXPECT_EQ(response.Body.size(), c.Status == 0 ? 0 : kLimit) << c.Name;
    if (c.Status == 0) {
      EXPECT_EQ(response.TransportError, "the answer to POST passed 16 MiB") << c.Name;
    }
  }
}

TEST_F(QtHttpClientTest, DisposingClosesTheConnectionAndCompletesNothing) {
  Subscription running = client.Send({"POST", server.Url()}, [](const auto&) { ADD_FAILURE(); });
  ASSERT_TRUE(WaitUntil([&] { return !server.Received.empty(); }));
  running.Dispose();
  // The server's end of the socket must see the connection close, which shows that the request was
  // dropped and not just its callback.
  EXPECT_TRUE(WaitUntil([&] { return server.Received[0].Socket->state() == QTcpSocket::UnconnectedState; }));
}

TEST_F(QtHttpClientTest, ACredentialDoesNotFollowARedirectToAnotherServer) {
  RawHttpServer other;
  other.OnRequest = [](const auto& request) { request.Reply(""); };
  server.OnRequest = [&](const auto& request) { request.Reply("", 302, "Location: " + other.Url().toUtf8() + "\r\n"); };
  EXPECT_FALSE(Send("GET").IsSuccess());
  EXPECT_TRUE(other.Received.empty());
  // Without an Authorization header the same redirect is followed and the other server answers
  // 200, so it is the credential that stopped the first attempt.
  EXPECT_EQ(Exchange(client, {"GET", server.Url()}).Status, 200);
}

TEST_F(QtHttpClientTest, TalksOnlyToATrustedCertificateOfTheRightHost) {
  const QTemporaryDir folder;
  QFile pem(folder.filePath("server.pem"));
  // The key and the certificate go into the same file, which is why both are read from one byte
  // array below.
  const QString arguments = "req -x509 -newkey rsa:2048 -nodes -subj /CN=localhost -keyout %1 -out %1";
  ASSERT_EQ(QProcess::execute("openssl", arguments.arg(pem.fileName()).split(' ')), 0);
  ASSERT_TRUE(pem.open(QFile::ReadOnly));
  const QByteArray keyAndCertificate = pem.readAll();
  const QSslConfiguration system = QSslConfiguration::defaultConfiguration();
  QSslConfiguration own = system;
  own.setPrivateKey(QSslKey(keyAndCertificate, QSsl::Rsa));
  own.setLocalCertificate(QSslCertificate(keyAndCertificate));
  own.setPeerVerifyMode(QSslSocket::VerifyNone);
  auto listener = std::make_unique<QSslServer>();
  listener->setSslConfiguration(own);
  RawHttpServer secure(std::move(listener));
  secure.OnRequest = [](const auto& request) { request.Reply(""); };
  const auto statusFrom = [&](const char* origin) {
    // A new client each time, so that no connection or setting from an earlier attempt decides the
    // result.
    QtHttpClient fresh;
    return Exchange(fresh, {"GET", secure.Url(origin)}).Status;
  };

  // The certificate is self-signed and not yet among the authorities, so the right host name alone
  // is not enough.
  EXPECT_EQ(statusFrom("https://localhost"), 0);
  QSslConfiguration trusting = system;
  trusting.addCaCertificate(own.localCertificate());
  QSslConfiguration::setDefaultConfiguration(trusting);
  // Now the authority is known, but the certificate names localhost and not 127.0.0.1. Both
  // refusals must come before any request is sent, as the empty list below shows.
  EXPECT_EQ(statusFrom("https://127.0.0.1"), 0);
  EXPECT_TRUE(secure.Received.empty());
  EXPECT_EQ(statusFrom("https://localhost"), 200);
  // The default configuration applies to the whole process, so the added authority is taken out
  // again for later tests.
  QSslConfiguration::setDefaultConfiguration(system);
}

TEST_F(QtHttpClientTest, WritesWhatItDoesOnlyWhenAskedTo) {
  // A category object with the same name as Qt's own follows the same filter rules, so it shows
  // what SetLogLevel has switched on.
  const QLoggingCategory access("qt.network.access");
  client.SetLogLevel(HttpClient::LogLevel::Warning);
  EXPECT_FALSE(access.isInfoEnabled());
  EXPECT_TRUE(access.isWarningEnabled());
  client.SetLogLevel(HttpClient::LogLevel::Information);
  EXPECT_TRUE(access.isInfoEnabled());
  EXPECT_FALSE(access.isDebugEnabled());
}

}  // namespace
