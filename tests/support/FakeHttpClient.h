#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>

#include "platform/HttpClient.h"

// Holds every request until the test answers it. A route is a verb and a path, such as "GET /users/me".
class FakeHttpClient final : public HttpClient {
 public:
  void SetLogLevel(LogLevel level) override { Level = level; }
  Subscription Send(const HttpRequest& request, Completion completion) override;

  // From now on the route is answered at the clock's next pass.
  void Always(const QString& route, const QByteArray& body, int status = 200);
  // Undoes Always.
  void Hold(const QString& route);
  // Answers the oldest open request of the route; fails the test if there is none. Status 0 is a transport failure.
  void Reply(const QString& route, const QByteArray& body, int status = 200);

  int Count(const QString& route) const;
  bool IsOpen(const QString& route) const;
  // The latest request of the route; fails the test if there is none.
  HttpRequest Last(const QString& route) const;
  // A query or form value of that request.
  QString Value(const QString& route, const QString& name) const;

  std::vector<HttpRequest> Sent;
  std::optional<LogLevel> Level;

 private:
  struct Exchange {
    QString Route;
    Completion Complete;
  };

  std::list<std::shared_ptr<Exchange>> _exchanges;
  std::map<QString, HttpResponse> _standing;
};
