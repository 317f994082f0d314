#include "shell/auth/FirebaseMenager.h"

#include "backend/rest/Redact.h"
#include "platform/Preferences.h"
#include "shell/auth/OopsPopup.h"

namespace Scripts::Auth {

constexpr auto kVerificationIdKey = "AUTH_VERIFY_ID";
constexpr Duration kAutoRetrievalTimeout = 60s;

void FirebaseMenager::ValidateOtp(const QString&, const QString& code, Response callback) {
  SignIn({Preferences::Instance().GetString(kVerificationIdKey), code}, "", callback);
}

void FirebaseMenager::Verify(const QString& phone, const QString& resendHandle, const Response& callback) {
  PhoneVerification::Reactions reactions;
  reactions.Completed = [this, callback](const auto& credential) { SignIn(credential, "Auth: ", callback); };
  reactions.Failed = [callback](const QString& error) {
    // The service may quote the number.
    qCritical("Auth: Firebase_verificationFailed:%s", qUtf8Printable(Redact::Text(error)));
    OopsPopup("phone_verify_error",
              "Verifikacioni SMS nije posalt. Proverite da li ste dobro uneli Vaš broj telefona.");
    callback(ResponseType::BAD_PHONE, {});
  };
  reactions.CodeSent = [this, callback](const QString& verificationId, const QString& handle) {
    qInfo("Auth: CODE IS SENT");
    Preferences::Instance().Set(kVerificationIdKey, verificationId);
    _forceResendingToken = handle;
    callback(ResponseType::CODE_SENT, {});
  };
  reactions.AutoRetrievalTimedOut = [callback] {
    qInfo("Auth: Firebase_codeAutoRetrievalTimeOut:");
    callback(ResponseType::CODE_TIMEOUT, {});
  };
  _verification = _service.Verify(phone, kAutoRetrievalTimeout, resendHandle, std::move(reactions));
}

void FirebaseMenager::SignIn(const PhoneVerification::Credential& credential, const char* logPrefix,
                             const Response& callback) {
  _signIn = _service.SignIn(
      credential,
      [this, callback](const QString& idToken) {
        // The number is proved, so an SMS that the device reads only now must not sign in with a spent code.
        _verification.Dispose();
        callback(ResponseType::OTP_VALID, idToken);
      },
      [logPrefix, callback](const QString& error) {
        qCritical("%sSignInWithCredentialAsync encountered an error: %s", logPrefix,
                  qUtf8Printable(Redact::Text(error)));
        OopsPopup("phone_singin_error", "Proverite da li ste dobro uneli kod iz SMS poruke.");
        callback(ResponseType::BAD_CODE, {});
      });
}

}  // namespace Scripts::Auth
