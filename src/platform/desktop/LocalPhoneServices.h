/*
 * Declares one object that serves both phone interfaces by asking a server over HTTP, with the
 * state of each operation kept behind its returned Subscription rather than in a field here.
 */
#pragma once

#include <QJsonObject>

#include "platform/Config.h"
#include "platform/HttpClient.h"
#include "platform/PhoneVerification.h"
#include "platform/SmsInbox.h"

// A desktop has no SIM card. The local server stands in for both services, and in PRODUCTION they fail.
class LocalPhoneServices final : public SmsInbox, public PhoneVerification {
 public:
  LocalPhoneServices(const Config& config, HttpClient& http) : _config(config), _http(http) {}

  Subscription Listen(SmsCallback onComplete) override;
  Subscription Verify(const QString& phone, Duration autoRetrievalTimeout, const QString& resendHandle,
                      Reactions reactions) override;
  Subscription SignIn(const Credential& credential, OnText onIdToken, OnText onFailure) override;

 private:
  using OnAnswer = std::function<void(const QJsonObject&)>;

  Subscription AwaitSms(Duration limit, OnAnswer onSms, const Action& onTimeout);
  Subscription Post(const QString& path, const QMap<QString, QString>& fields, OnAnswer onAnswer, OnText onFailure);

  // Held by reference, so the configuration and the client must outlive this object and its
  // running operations.
  const Config& _config;
  HttpClient& _http;
};
