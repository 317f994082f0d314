#pragma once

#include "platform/PushClient.h"
#include "platform/Time.h"

namespace Scripts::Notifications {

struct Notification : PushNotification {
  QString Code() const { return data.value("action"); }
  bool IsWebSignIn() const { return Code() == "OTP_CONFIRMATION"; }
  bool IsChallengeResult() const {
    return QStringList{"CHALLENGE_WON", "CHALLENGE_LOST", "CHALLENGE_TIE"}.contains(Code());
  }
  // Of a web sign-in. One whose expiry cannot be read counts as expired.
  bool IsExpired() const;

  // Who was signed in when it came.
  int Generation = 0;
};

}  // namespace Scripts::Notifications
