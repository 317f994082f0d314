#pragma once

#include <memory>
#include <vector>

#include "backend/api/Api.h"

// Renews an expired token once for all the calls that meet it, and sends them again.
class TokenRefresher {
 public:
  TokenRefresher(Api& api, IShell& shell) : _api(api), _shell(shell) {}

  // Also opens the connection overlay on a transport failure, and closes it after a success.
  AnyObservable RetryWithAuthIfNeeded(const AnyObservable& source);
  // Stops a running refresh. The calls that wait for it fail at the next pass.
  void Abandon();

 private:
  struct Call;
  using Calls = std::vector<std::weak_ptr<Call>>;

  // One refresh and the calls that wait for it.
  struct Cycle {
    Failure FirstFailure;
    QString RefreshToken;
    Calls Waiting;
    Subscription Request;
  };

  void Attempt(const std::shared_ptr<Call>& call);
  void OnAttemptFailed(const std::shared_ptr<Call>& call, const Failure& failure);
  void OnRefreshed(const Model::AccessToken& token);
  void OnRefreshFailed(const Failure& failure);
  static void Fail(const Calls& calls, const Failure& failure);

  Api& _api;
  IShell& _shell;
  // No refresh runs while no call has joined.
  Cycle _cycle;
};
