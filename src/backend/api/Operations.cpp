/*
 * Defines the methods of Api by including IApi.inc with an OPERATION that expands to a body. Each
 * sends its RestCall through the adapter, wrapped by the token refresher unless kNoTokenRefresh is
 * passed.
 */
#include "backend/api/Api.h"
#include "backend/api/TokenRefresher.h"
#include "backend/model/Json.h"
#include "backend/rest/RestAdapter.h"

using namespace Methods;

namespace {

template <class Result>
std::shared_ptr<const void> FromBody(const QByteArray& body) {
  // A text result is the body as it stands, so it needs no valid JSON.
  if constexpr (std::is_same_v<Result, QString>) {
    return std::make_shared<QString>(QString::fromUtf8(body));
  } else {
    return std::make_shared<Result>(Model::FromJson<Result>(body));
  }
}

}  // namespace

template <class Result>
Observable<Result> Api::SendRequest(const RestCall& call, TokenRefresh refresh) {
  const AnyObservable exchange = _adapter->SendRequest(call, FromBody<Result>);
  return Observable<Result>(refresh == kTokenRefresh ? _refresher->RetryWithAuthIfNeeded(exchange) : exchange);
}

#define OPERATION(Result, Name, Parameters, ...) \
  Observable<Result> Api::Name Parameters { return SendRequest<Result>(__VA_ARGS__); }
#include "backend/api/IApi.inc"
#undef OPERATION
