#pragma once

#include "shell/auth/IAuth.h"
#include "shell/device/SMSRetriever.h"

namespace Scripts::Auth {

// Our own server sends the code, and checks it when the token is asked for.
class OtpMenager final : public QObject, public IAuth {
 public:
  explicit OtpMenager(SMSRetriever& retriever) : _smsRetriever(retriever) {}

  void SendOtp(const QString& phone, Response callback) override;
  void ResendOtp(const QString& phone, Response callback) override { SendOtp(phone, std::move(callback)); }
  void ValidateOtp(const QString&, const QString& code, Response callback) override {
    callback(ResponseType::OTP_VALID, code);
  }

 private:
  SMSRetriever& _smsRetriever;
};

}  // namespace Scripts::Auth
