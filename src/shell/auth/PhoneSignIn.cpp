#include "shell/auth/PhoneSignIn.h"

#include <QPointer>
#include <QRegularExpression>

#include "backend/api/Api.h"
#include "backend/signin/UserDataManager.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/app/App.h"
#include "shell/auth/FirebaseMenager.h"
#include "shell/auth/OtpMenager.h"
#include "shell/device/GpsLocation.h"

namespace Scripts::Auth {

constexpr int kMaxResends = 2;
constexpr auto kScope = "read write";

PhoneSignIn::PhoneSignIn(SmsInbox& inbox, PhoneVerification& verification)
    : _smsRetriever(inbox), _isVerifiedOutside(App::Instance().ApiConfig().PrimaryAuthenticationFlow == "firebase") {
  if (_isVerifiedOutside) {
    _authMenager = std::make_unique<FirebaseMenager>(verification);
  } else {
    _authMenager = std::make_unique<OtpMenager>(_smsRetriever);
  }
  connect(&_smsRetriever, &SMSRetriever::SmsEvent, this, &PhoneSignIn::OnSmsReceive);
}

void PhoneSignIn::SendCode(const QString& phone, const QString& referral) {
  PhoneNumber = phone;
  _referral = referral;
  IsBusy = true;
  _authMenager->SendOtp(phone, Respond());
}

void PhoneSignIn::Validate(const QString& code) {
  IsBusy = true;
  // The code is spent, and only the user failed to load.
  if (_token == Token::Held) return LoadUser();
  _authMenager->ValidateOtp(PhoneNumber, code, Respond());
}

void PhoneSignIn::ResendCode_OnClick() {
  if (!ResendCodeButton) return;
  AnalyticsManager::Event("sms_ponovno_slanje", "attempt", ++_resendCodeAttempts);
  StartResendCountdown();
  _authMenager->ResendOtp(PhoneNumber, Respond());
}

IAuth::Response PhoneSignIn::Respond() { return std::bind_front(&PhoneSignIn::AuthResponseHendler, this); }

void PhoneSignIn::AuthResponseHendler(IAuth::ResponseType type, const QString& value) {
  using enum IAuth::ResponseType;
  if (type == OTP_VALID) return AuthUser(value);
  if (type == CODE_NOT_SENT || type == OTP_INVALID) return;
  if (type == CODE_SENT) {
    StartResendCountdown();
    emit CodeSent();
  }
  if (_token == Token::None) IsBusy = false;
}

void PhoneSignIn::OnSmsReceive(const QString& message) {
  if (message == SmsInbox::kTimeout) return qInfo("Timeout Please resend OtpRequest");
  const QString code = QRegularExpression("([0-9]+)").match(message).captured(1);
  if (code.isEmpty() || _token != Token::None) return;
  emit CodeRead(code);
  AuthUser(code);
}

void PhoneSignIn::StartResendCountdown() {
  ResendCodeButton = false;
  ResendSeconds = 0;
  _resendTimer.Stop();
  if (_resendCodeAttempts >= kMaxResends || _token == Token::Held) return;
  _resendTimer.Start(
      Countdown::For(App::Instance().ApiConfig().MsisdnVerificationCodeResendInterval),
      [this](Duration left) { ResendSeconds = static_cast<int>(std::chrono::round<std::chrono::seconds>(left) / 1s); },
      [this] { ResendCodeButton = true; });
}

void PhoneSignIn::AuthUser(const QString& code) {
  if (_token != Token::None) return;
  _token = Token::Requested;
  IsBusy = true;
  Api& api = Api::Instance();
  Send(
      WithLoader(_isVerifiedOutside ? api.GetClientCredentials(PhoneNumber, _referral, code, "msisdn", kScope)
                                    : api.GetClientCredentialsOTP(PhoneNumber, _referral, code, "otp_sms", kScope)),
      this,
      [this](const Model::AccessToken& token) {
        _token = Token::Held;
        _smsRetriever.StopService();
        // This ends it: no further code is of any use.
        StartResendCountdown();
        Api::SignIn(token);
        GpsLocation::Instance().Run();
        AnalyticsManager::Event(_referral.isEmpty() ? "prijavi_se" : "prijavi_se_ref");
        LoadUser();
      },
      [this](const Failure& failure) {
        _token = Token::None;
        IsBusy = false;
        Api::ErrorPopup(failure);
      });
}

void PhoneSignIn::LoadUser() {
  const QPointer self(this);
  UserDataManager::Instance().LoadMe(
      [self](const Model::User& user) {
        if (!self) return;
        self->IsBusy = false;
        emit self->SignedIn(user);
      },
      [self](const Failure& failure) {
        if (!self) return;
        self->IsBusy = false;
        Api::ErrorPopup(failure);
      });
}

}  // namespace Scripts::Auth
