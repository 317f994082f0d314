#pragma once

#include <QString>

#include "platform/Subscription.h"

// Hands the app the one SMS that is meant for it.
class SmsInbox {
 public:
  using SmsCallback = std::function<void(const QString& message)>;

  // The message when none came.
  static constexpr auto kTimeout = "timeout";

  virtual ~SmsInbox() = default;

  // Answers once, on any thread and never inside this call. Disposing stops the listening.
  virtual Subscription Listen(SmsCallback onComplete) = 0;
};
