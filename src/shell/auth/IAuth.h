#pragma once

#include <QString>
#include <functional>

namespace Scripts::Auth {

// Proves that the user owns a phone number. A provider shows its own failures before it answers.
class IAuth {
 public:
  enum class ResponseType { BAD_PHONE, BAD_CODE, CODE_SENT, CODE_NOT_SENT, CODE_TIMEOUT, OTP_VALID, OTP_INVALID };
  // With OTP_VALID the value is what the token request must carry. A send may be answered more than once.
  using Response = std::function<void(ResponseType type, const QString& value)>;

  virtual ~IAuth() = default;

  virtual void SendOtp(const QString& phone, Response callback) = 0;
  virtual void ResendOtp(const QString& phone, Response callback) = 0;
  virtual void ValidateOtp(const QString& phone, const QString& code, Response callback) = 0;
};

}  // namespace Scripts::Auth
