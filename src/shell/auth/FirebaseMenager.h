#pragma once

#include "platform/PhoneVerification.h"
#include "shell/auth/IAuth.h"

namespace Scripts::Auth {

// An outside service sends and checks the code, and its ID token stands in for the code with our server.
class FirebaseMenager final : public IAuth {
 public:
  explicit FirebaseMenager(PhoneVerification& service) : _service(service) {}

  void SendOtp(const QString& phone, Response callback) override { Verify(phone, {}, callback); }
  void ResendOtp(const QString& phone, Response callback) override { Verify(phone, _forceResendingToken, callback); }
  void ValidateOtp(const QString& phone, const QString& code, Response callback) override;

 private:
  void Verify(const QString& phone, const QString& resendHandle, const Response& callback);
  void SignIn(const PhoneVerification::Credential& credential, const char* logPrefix, const Response& callback);

  PhoneVerification& _service;
  QString _forceResendingToken;
  Subscription _verification;
  Subscription _signIn;
};

}  // namespace Scripts::Auth
