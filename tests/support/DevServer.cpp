/*
 * Runs the local Node server as a child process and steers it from tests. Start launches it with
 * the settings as arguments and reads the port it announces; Exchange sends a raw HTTP request
 * there and waits for the answer. Control posts to the server's /dev/ routes, and the methods for
 * users, faults and events go through it with JSON arguments. These calls block their thread, and
 * a server that does not start or refuses a control call ends in an exception.
 */
#include "support/DevServer.h"

#include <QJsonDocument>
#include <QTcpSocket>

#include "support/Testing.h"

namespace {

constexpr int kPatienceMs = 60'000;

[[noreturn]] void Abandon(const QString& reason) { throw std::runtime_error("Local server: " + reason.toStdString()); }

// A JSON document holds an object or an array, so a plain value is wrapped in an array and the
// brackets cut off: true becomes [true] and then true, and a string keeps its quotes.
QByteArray Text(const QJsonValue& value) {
  return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

QJsonObject Fault(const QString& route, int times, DevServer::When when, QJsonObject args = {}) {
  args["route"] = route;
  args["after"] = when == DevServer::When::AfterEffect;
  if (times != DevServer::kUntilCleared) args["times"] = times;
  return args;
}

}  // namespace

DevServer::DevServer(const QJsonObject& settings) : _settings(settings) { Start(); }

DevServer::~DevServer() { Kill(); }

void DevServer::Start() {
  // On a restart this is the port of the run before, so addresses already given out stay valid.
  QStringList arguments{SourcePath("devserver/server.js"), "--exit-with-stdin", "--port", QString::number(_port)};
  for (const QString& name : _settings.keys()) arguments << "--set" << name + '=' + Text(_settings.value(name));
  _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  _process.start("node", arguments);
  // The port is taken from the end of each line read, and the line that ends the loop sets it
  // last: one ending in :8123 gives 8123.
  for (QByteArray line; !line.startsWith("Listening on "); _port = line.trimmed().split(':').last().toUShort()) {
    while (!_process.canReadLine()) {
      if (!_process.waitForReadyRead(kPatienceMs)) Abandon("it did not start; has scripts/setup run?");
    }
    line = _process.readLine();
  }
}

void DevServer::Kill() {
  _process.kill();
  // Waits for the process to be gone, as a restart needs its port free.
  _process.waitForFinished();
}

void DevServer::Restart() {
  Kill();
  Start();
}

Config DevServer::AppConfig() const {
  Config config = Config::Load(SourcePath("devserver/config.example.json"));
  // A copy, because the loop replaces the address in ApiUrl first and the other settings are still
  // searched for the old one.
  const QString example = config.ApiUrl;
  for (QString* url : {&config.ApiUrl, &config.DefaultSocketUrl, &config.PortalUrl, &config.AndroidRatingURI}) {
    url->replace(example, Url());
  }
  return config;
}

HttpResponse DevServer::Exchange(const HttpRequest& request) const {
  QByteArray head = request.Verb + ' ' + request.Url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
  // With HTTP/1.0 the server closes the connection after its answer, which ends the reading loop
  // below.
  head += " HTTP/1.0\r\nContent-Length: " + QByteArray::number(request.Body.size()) + "\r\n";
  for (const auto& [name, value] : request.Headers) head += name + ": " + value + "\r\n";

  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, _port);
  if (!socket.waitForConnected(kPatienceMs)) Abandon(socket.errorString());
  socket.write(head + "\r\n" + request.Body);
  QByteArray reply;
  while (socket.waitForReadyRead(kPatienceMs)) reply += socket.readAll();
  if (reply.isEmpty()) return {0, {}, socket.errorString()};
  // In a first line of HTTP/1.1 200 OK the second word is the status; the body starts after the
  // empty line.
  return {reply.split(' ').value(1).toInt(), reply.mid(reply.indexOf("\r\n\r\n") + 4), {}};
}

QJsonValue DevServer::Control(const QString& name, const QJsonObject& args) const {
  const HttpResponse response = Exchange({"POST", QUrl("/dev/" + name), {}, Text(args)});
  if (!response.IsSuccess()) Abandon(name + " failed: " + response.Body + response.TransportError);
  return QJsonDocument::fromJson(response.Body).object().value("result");
}

QString DevServer::TokenFor(const QString& username) const { return Text(Control("token", {{"username", username}})); }

QJsonObject DevServer::User(const QString& username) const {
  return Control("user", {{"username", username}}).toObject();
}

void DevServer::PatchUser(const QString& username, const QJsonObject& patch) const {
  Control("patchUser", {{"username", username}, {"patch", patch}});
}

QJsonValue DevServer::Call(const QString& username, const QString& route, const QJsonObject& params) const {
  return Control("call", {{"username", username}, {"route", route}, {"params", params}});
}

void DevServer::Fail(const QString& route, int status, int times, When when) const {
  Control("fail", Fault(route, times, when, {{"status", status}}));
}

void DevServer::Answer(const QString& route, const QByteArray& body, int status, int times) const {
  Control("fail", Fault(route, times, When::BeforeEffect, {{"status", status}, {"body", QString(body)}}));
}

void DevServer::Delay(const QString& route, Duration span, int times, When when) const {
  Control("delay", Fault(route, times, when, {{"ms", TotalSeconds(span) * 1000}}));
}

// Without a span or a number of times, the delay lasts until it is cleared.
void DevServer::Hold(const QString& route, When when) const { Control("delay", Fault(route, kUntilCleared, when)); }

void DevServer::Drop(const QString& route, int times, When when) const { Control("drop", Fault(route, times, when)); }

QString DevServer::Value(const QString& route, const QString& name) const {
  const QJsonArray received = Received(route);
  if (received.isEmpty()) Abandon("it received no " + route);
  return received.last()["params"][name].toString();
}

void DevServer::Emit(const QString& event, const QJsonObject& payload, const QString& room) const {
  Control("emit", {{"event", event}, {"payload", payload}, {"room", room}});
}
