#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

#include "platform/Config.h"
#include "platform/HttpClient.h"
#include "platform/Time.h"

// A local server of the test's own, on a free port. Every operation blocks without running the event loop, and one
// that the server refuses throws, which fails the test. A route is written "GET /users/me", "GET /auctions/{id}" or
// "GET /auctions/*", and a user by username or phone number.
class DevServer {
 public:
  static constexpr int kUntilCleared = -1;
  // AfterEffect lets the call do its work and spoils only the answer.
  enum class When { BeforeEffect, AfterEffect };

  // The settings hold from before the server seeds its data.
  explicit DevServer(const QJsonObject& settings = {});
  ~DevServer();

  void Kill();
  // On the same port, with fresh state. Tokens stay valid.
  void Restart();

  QString Url() const { return QString("http://127.0.0.1:%1").arg(_port); }
  QString SocketUrl() const { return Url() + "/socket.io/"; }
  Config AppConfig() const;

  QJsonValue Control(const QString& name, const QJsonObject& args = {}) const;
  // Sends exactly this; only the path and query of its URL count.
  HttpResponse Exchange(const HttpRequest& request) const;

  // The token record's JSON text, as the credential store holds it.
  QString TokenFor(const QString& username) const;
  void ExpireTokens() const { Control("expireTokens"); }
  void RevokeTokens() const { Control("revokeTokens"); }
  QString LastSmsCode() const { return Control("lastSms")["code"].toString(); }

  QJsonObject User(const QString& username) const;
  void PatchUser(const QString& username, const QJsonObject& patch) const;
  // Members of the server's configuration, and any other setting.
  void PatchConfig(const QJsonObject& patch) const { Control("set", patch); }
  // Makes a call as that user and returns its answer.
  QJsonValue Call(const QString& username, const QString& route, const QJsonObject& params = {}) const;

  void Fail(const QString& route, int status = 500, int times = kUntilCleared, When when = When::BeforeEffect) const;
  // Answers with this body in place of the route's own.
  void Answer(const QString& route, const QByteArray& body, int status = 200, int times = kUntilCleared) const;
  void Delay(const QString& route, Duration span, int times = kUntilCleared, When when = When::BeforeEffect) const;
  // Delays until ClearFaults.
  void Hold(const QString& route, When when = When::BeforeEffect) const;
  void Drop(const QString& route, int times = kUntilCleared, When when = When::BeforeEffect) const;
  void ClearFaults(const QString& route = {}) const { Control("clearFaults", {{"route", route}}); }

  // Oldest first, each {route, params, headers, username, status}; the status is 0 while unanswered.
  QJsonArray Received(const QString& route = "*") const { return Control("received", {{"route", route}}).toArray(); }
  int Count(const QString& route) const { return static_cast<int>(Received(route).size()); }
  // A query or form value of the route's latest request.
  QString Value(const QString& route, const QString& name) const;

  void Emit(const QString& event, const QJsonObject& payload = {}, const QString& room = "common") const;
  void EmitFrame(const QString& frame) const { Control("emitFrame", {{"frame", frame}}); }
  void DropSockets() const { Control("dropSockets"); }
  // The rooms that have a client, sorted.
  QStringList Rooms() const { return Control("rooms").toVariant().toStringList(); }

 private:
  void Start();

  QJsonObject _settings;
  QProcess _process;
  quint16 _port = 0;
};
