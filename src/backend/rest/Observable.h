#pragma once

#include <type_traits>

#include "backend/rest/Error.h"
#include "platform/Subscription.h"

// Observable<T> without its type, so that operators are compiled once and not in every screen.
class AnyObservable {
 public:
  using ResultHandler = std::function<void(const void*)>;
  using Source = std::function<Subscription(const ResultHandler&, const FailureHandler&)>;

  explicit AnyObservable(Source source) : _source(std::move(source)) {}

  Subscription Subscribe(ResultHandler onResult, FailureHandler onFailure) const;

 private:
  Source _source;
};

// A cold call with one outcome: each subscription starts it anew and runs at most one handler, once. Disposing stops
// the call, and is safe from inside a handler.
template <class T>
class [[nodiscard]] Observable {
 public:
  // The source must deliver a T.
  explicit Observable(AnyObservable source) : _source(std::move(source)) {}

  // onResult takes the result or nothing. onFailure may be empty.
  template <class Handler>
  Subscription Subscribe(Handler onResult, FailureHandler onFailure) const {
    return _source.Subscribe(Untyped(std::move(onResult)), std::move(onFailure));
  }

  template <class Function>
  auto Map(Function map) const {
    using Mapped = std::decay_t<std::invoke_result_t<Function, const T&>>;
    return Observable<Mapped>(AnyObservable([source = *this, map](const auto& onResult, const auto& onFailure) {
      const auto deliver = [map, onResult](const T& result) {
        const Mapped& mapped = std::invoke(map, result);
        onResult(&mapped);
      };
      return source.Subscribe(deliver, onFailure);
    }));
  }

  const AnyObservable& Untyped() const { return _source; }

  template <class Handler>
  static AnyObservable::ResultHandler Untyped(Handler onResult) {
    return [onResult = std::move(onResult)]([[maybe_unused]] const void* result) mutable {
      if constexpr (std::is_invocable_v<Handler&, const T&>) {
        onResult(*static_cast<const T*>(result));
      } else {
        onResult();
      }
    };
  }

 private:
  AnyObservable _source;
};
