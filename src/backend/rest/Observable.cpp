/*
 * Gives each subscription its own observer, which holds the two handlers and the running call.
 * Whichever outcome arrives first takes both handlers, so a second one finds nothing to run.
 */
#include "backend/rest/Observable.h"

#include <memory>

namespace {

struct Handlers {
  AnyObservable::ResultHandler OnResult;
  FailureHandler OnFailure;
};

struct Observer {
  Handlers Waiting;
  Subscription Upstream;
};

// The handlers move to the stack first, so one of them may dispose the subscription that held it.
Handlers Take(const std::weak_ptr<Observer>& weak) {
  const auto observer = weak.lock();
  return observer ? std::exchange(observer->Waiting, {}) : Handlers();
}

}  // namespace

Subscription AnyObservable::Subscribe(ResultHandler onResult, FailureHandler onFailure) const {
  const auto observer = std::make_shared<Observer>(Observer{{std::move(onResult), std::move(onFailure)}});
  // A strong reference would keep the handlers alive for as long as the source holds its
  // callbacks, even after the subscription is gone.
  const std::weak_ptr weak = observer;
  observer->Upstream = _source(
      [weak](const void* result) {
        if (const Handlers taken = Take(weak); taken.OnResult) taken.OnResult(result);
      },
      [weak](const Failure& failure) {
        if (const Handlers taken = Take(weak); taken.OnFailure) taken.OnFailure(failure);
      });
  return Subscription([observer] { observer->Upstream.Dispose(); });
}
