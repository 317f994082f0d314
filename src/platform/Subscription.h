#pragma once

#include <functional>
#include <utility>

using Action = std::function<void()>;

// Keeps a timer or a call going. Disposing, replacing or destroying it stops that, also from within its own callback.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(Action dispose) : _dispose(std::move(dispose)) {}
  Subscription(Subscription&& other) noexcept : _dispose(std::exchange(other._dispose, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    const Subscription replaced(std::exchange(_dispose, std::exchange(other._dispose, nullptr)));
    return *this;
  }
  ~Subscription() { Dispose(); }

  void Dispose() {
    if (const Action dispose = std::exchange(_dispose, nullptr)) dispose();
  }

 private:
  Action _dispose;
};
