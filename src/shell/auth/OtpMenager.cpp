#include "shell/auth/OtpMenager.h"

#include "backend/api/Api.h"

namespace Scripts::Auth {

void OtpMenager::SendOtp(const QString& phone, Response callback) {
  _smsRetriever.StartService();
  Send(
      WithLoader(Api::Instance().OtpSms(phone)), this, [callback] { callback(ResponseType::CODE_SENT, {}); },
      [callback](const Failure& failure) {
        Api::ErrorPopup(failure);
        callback(ResponseType::BAD_PHONE, {});
      });
}

}  // namespace Scripts::Auth
