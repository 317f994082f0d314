/*
 * Records each request, then either posts a standing answer to the clock or parks the exchange
 * until Reply picks it. A completion is moved out of its exchange before it runs, so it runs at
 * most once, and an exchange without one counts as closed.
 */
#include "support/FakeHttpClient.h"

#include <QUrlQuery>

#include "platform/Clock.h"
#include "support/Testing.h"

namespace {

// The path leaves out the query, so a GET of /news?page=2 has the route "GET /news".
QString RouteOf(const HttpRequest& request) { return request.Verb + ' ' + request.Url.path(); }

HttpResponse ResponseOf(const QByteArray& body, int status) {
  return {status, body, status == 0 ? "Connection refused" : ""};
}

}  // namespace

Subscription FakeHttpClient::Send(const HttpRequest& request, Completion completion) {
  Sent.push_back(request);
  const auto exchange = std::make_shared<Exchange>(Exchange{RouteOf(request), std::move(completion)});
  if (const auto standing = _standing.find(exchange->Route); standing != _standing.end()) {
    // The answer is copied at sending, so a later Always or Hold does not change one that is
    // already posted.
    Clock::Instance().Post([exchange, response = standing->second] {
      if (const auto complete = std::exchange(exchange->Complete, nullptr)) complete(response);
    });
  } else {
    _exchanges.push_back(exchange);
  }
  // Cancelling empties the completion but leaves a parked exchange in the list, where Reply and
  // IsOpen pass over it. The weak pointer makes cancelling after the answer harmless.
  return Subscription([weak = std::weak_ptr(exchange)] {
    if (const auto open = weak.lock()) std::exchange(open->Complete, nullptr);
  });
}

void FakeHttpClient::Always(const QString& route, const QByteArray& body, int status) {
  _standing[route] = ResponseOf(body, status);
}

void FakeHttpClient::Hold(const QString& route) { _standing.erase(route); }

void FakeHttpClient::Reply(const QString& route, const QByteArray& body, int status) {
  const auto open = std::ranges::find_if(_exchanges, [&](const auto& e) { return e->Route == route && e->Complete; });
  ASSERT_TRUE(open != _exchanges.end()) << "No open request for " << route;
  const auto complete = std::exchange((*open)->Complete, nullptr);
  // The exchange leaves the list before its completion runs, as that may send the same route
  // again.
  _exchanges.erase(open);
  complete(ResponseOf(body, status));
}

int FakeHttpClient::Count(const QString& route) const {
  return static_cast<int>(std::ranges::count(Sent, route, RouteOf));
}

bool FakeHttpClient::IsOpen(const QString& route) const {
  return std::ranges::any_of(_exchanges, [&](const auto& e) { return e->Route == route && e->Complete; });
}

HttpRequest FakeHttpClient::Last(const QString& route) const {
  const auto last = std::ranges::find(Sent.rbegin(), Sent.rend(), route, RouteOf);
  if (last != Sent.rend()) return *last;
  ADD_FAILURE() << "Nothing was sent to " << route;
  return {};
}

QString FakeHttpClient::Value(const QString& route, const QString& name) const {
  const HttpRequest request = Last(route);
  // Query and form body are parsed as one string, query first: with page=2 in the query and page=3
  // in the body, the value is 2.
  const QUrlQuery values(request.Url.query(QUrl::FullyEncoded) + '&' + request.Body);
  return values.queryItemValue(name, QUrl::FullyDecoded);
}
