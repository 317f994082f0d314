/*
 * Serves SMS listening and phone verification by posting forms to the configured server under
 * /platform/phone/. Listen and Verify both wait in AwaitSms, which asks the inbox again and again
 * until a message or the deadline comes, and their requests, like SignIn's, go through Post. In
 * PRODUCTION Post sends nothing and reports a failure through the clock instead. The subscription
 * returned by Listen or Verify covers the whole operation, so its timers and calls end together.
 */
#include "platform/desktop/LocalPhoneServices.h"

#include <QJsonDocument>

#include "platform/Clock.h"

namespace {

constexpr Duration kListenLimit = 5min;
constexpr Duration kInboxInterval = 1s;

// The timers and calls of one operation, which end together.
struct Steps {
  void End() { Call = {}, Poll = {}, Deadline = {}; }

  Subscription Call;
  Subscription Poll;
  Subscription Deadline;
};

}  // namespace

// In PRODUCTION the limit is zero, so kTimeout comes without the five-minute wait. Elsewhere, at
// one ask a second, the inbox is asked about 300 times at most.
Subscription LocalPhoneServices::Listen(SmsCallback onComplete) {
  return AwaitSms(
      _config.IsProduction() ? 0s : kListenLimit,
      [onComplete](const QJsonObject& sms) { onComplete(sms["text"].toString()); },
      [onComplete] { onComplete(kTimeout); });
}

Subscription LocalPhoneServices::Verify(const QString& phone, Duration autoRetrievalTimeout,
                                        const QString& resendHandle, Reactions reactions) {
  const auto steps = std::make_shared<Steps>();
  const auto onSent = [=, this](const QJsonObject& verification) {
    const QString id = verification["id"].toString();
    // Set before CodeSent is called, so that a handler which ends the operation from there ends
    // this polling too.
    steps->Poll = AwaitSms(
        autoRetrievalTimeout,
        [=](const QJsonObject& sms) {
          reactions.Completed({id, sms["code"].toString()});
        },
        reactions.AutoRetrievalTimedOut);
    reactions.CodeSent(id, verification["resendHandle"].toString());
  };
  steps->Call = Post("verifications", {{"msisdn", phone}, {"resendHandle", resendHandle}}, onSent, reactions.Failed);
  return Subscription([steps] { steps->End(); });
}

Subscription LocalPhoneServices::SignIn(const Credential& credential, OnText onIdToken, OnText onFailure) {
  return Post(
      "verifications/sign-in", {{"id", credential.VerificationId}, {"code", credential.Code}},
      [onIdToken = std::move(onIdToken)](const QJsonObject& user) { onIdToken(user["idToken"].toString()); },
      std::move(onFailure));
}

Subscription LocalPhoneServices::AwaitSms(Duration limit, OnAnswer onSms, const Action& onTimeout) {
  const auto steps = std::make_shared<Steps>();
  const auto onInbox = [steps, onSms = std::move(onSms)](const QJsonObject& sms) {
    // No message yet, or a body that is not a JSON object: the next tick asks again.
    if (sms.isEmpty()) return;
    steps->End();
    onSms(sms);
  };
  // A failed ask is ignored, since the next tick repeats it until the deadline.
  steps->Poll = Clock::Instance().Every(kInboxInterval,
                                        [=, this] { steps->Call = Post("inbox", {}, onInbox, [](const QString&) {}); });
  steps->Deadline = Clock::Instance().After(limit, [=] {
    steps->End();
    onTimeout();
  });
  return Subscription([steps] { steps->End(); });
}

Subscription LocalPhoneServices::Post(const QString& path, const QMap<QString, QString>& fields, OnAnswer onAnswer,
                                      OnText onFailure) {
  if (_config.IsProduction()) {
    return Clock::Instance().After(0s, [onFailure] { onFailure("This device has no phone services."); });
  }
  QByteArrayList form;
  // Values are encoded so that a plus sign is not read as a space: the phone +1555 becomes
  // msisdn=%2B1555.
  for (const auto& [name, value] : fields.asKeyValueRange())
    form += name.toUtf8() + '=' + QUrl::toPercentEncoding(value);
  const HttpRequest request{.Verb = "POST",
                            .Url = _config.ApiUrl + "/platform/phone/" + path,
                            .Headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                            .Body = form.join('&')};
  return _http.Send(request, [onAnswer = std::move(onAnswer), onFailure](const HttpResponse& response) {
    if (response.IsSuccess()) return onAnswer(QJsonDocument::fromJson(response.Body).object());
    onFailure(QString("The service answered with status %1.").arg(response.Status));
  });
}
