#pragma once

#include <memory>

#include "backend/model/User.h"
#include "platform/PhoneVerification.h"
#include "shell/auth/IAuth.h"
#include "shell/device/SMSRetriever.h"
#include "shell/ui/Countdown.h"
#include "shell/ui/ViewState.h"

namespace Scripts::Auth {

// From a phone number to a loaded user, through the provider that the server has chosen.
class PhoneSignIn : public QObject {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(QString, PhoneNumber)
  // An answer is awaited.
  VIEW_STATE(bool, IsBusy)
  VIEW_STATE(bool, ResendCodeButton)
  // The seconds until that button shows; 0 when it is not going to.
  VIEW_STATE(int, ResendSeconds)

 public:
  PhoneSignIn(SmsInbox& inbox, PhoneVerification& verification);

  void SendCode(const QString& phone, const QString& referral);
  void Validate(const QString& code);
  Q_INVOKABLE void ResendCode_OnClick();

 signals:
  void CodeSent();
  void CodeRead(const QString& code);
  void SignedIn(const Scripts::Model::User& user);

 private:
  // A code works once, so only one may be on its way to the server, and none after the token has come.
  enum class Token { None, Requested, Held };

  IAuth::Response Respond();
  void AuthResponseHendler(IAuth::ResponseType type, const QString& value);
  void OnSmsReceive(const QString& message);
  void StartResendCountdown();
  void AuthUser(const QString& code);
  void LoadUser();

  SMSRetriever _smsRetriever;
  const bool _isVerifiedOutside;
  std::unique_ptr<IAuth> _authMenager;
  QString _referral;
  Token _token = Token::None;
  int _resendCodeAttempts = 0;
  Countdown _resendTimer;
};

}  // namespace Scripts::Auth
