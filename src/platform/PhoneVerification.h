#pragma once

#include <QString>

#include "platform/Subscription.h"
#include "platform/Time.h"

// An outside service that proves a phone number and vouches for it with an ID token. It answers on the main thread,
// never inside a call, and no longer once the call's subscription is disposed.
class PhoneVerification {
 public:
  using OnText = std::function<void(const QString&)>;

  struct Credential {
    QString VerificationId;
    QString Code;
  };

  struct Reactions {
    // The device has verified the number by itself.
    std::function<void(const Credential&)> Completed;
    OnText Failed;
    std::function<void(const QString& verificationId, const QString& resendHandle)> CodeSent;
    Action AutoRetrievalTimedOut;
  };

  virtual ~PhoneVerification() = default;

  // With the handle of an earlier code, sends again within that verification.
  virtual Subscription Verify(const QString& phone, Duration autoRetrievalTimeout, const QString& resendHandle,
                              Reactions reactions) = 0;
  virtual Subscription SignIn(const Credential& credential, OnText onIdToken, OnText onFailure) = 0;
};
