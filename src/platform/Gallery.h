#pragma once

#include <QString>

#include "platform/Subscription.h"

// The device's pictures.
class Gallery {
 public:
  enum class Permission { Denied, Granted, ShouldAsk };
  // The path is empty when the user chose nothing.
  using Picked = std::function<void(const QString& path)>;
  using Answered = std::function<void(Permission permission)>;

  virtual ~Gallery() = default;

  virtual Permission ReadPermission() const = 0;
  // Answers once, on the main thread. Disposing drops the answer.
  virtual Subscription RequestReadPermission(Answered onAnswer) = 0;
  // Answers once, on the main thread, also when the picker cannot open. Disposing closes the picker without an answer.
  virtual Subscription PickImage(const QString& title, const QString& mimeType, Picked onPicked) = 0;
};
