#pragma once

#include "platform/Config.h"
#include "platform/HttpClient.h"
#include "platform/PushClient.h"

// The desktop has no push service, so the local server stands in for one and is polled. In PRODUCTION there is neither
// a token nor a notification.
class LocalPushClient final : public PushClient {
 public:
  LocalPushClient(const Config& config, HttpClient& http) : _config(config), _http(http) {}

  void Initialize() override;

 private:
  void PollLater();
  void OnPolled(const HttpResponse& response);

  const Config& _config;
  HttpClient& _http;
  QString _token;
  Subscription _pending;
};
