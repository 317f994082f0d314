#include "platform/desktop/LocalPushClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include "platform/Clock.h"

void LocalPushClient::Initialize() {
  if (_config.IsProduction()) return qWarning("Push: no push service on this device");
  // A new token each time, so that nothing addressed to an earlier user of this device can still be fetched.
  _token = QUuid::createUuid().toString(QUuid::Id128);
  PollLater();
  emit OnToken(_token);
}

void LocalPushClient::PollLater() {
  _pending = Clock::Instance().After(1s, [this] {
    _pending = _http.Send({.Url = _config.ApiUrl + "/platform/push?token=" + _token},
                          [this](const HttpResponse& response) { OnPolled(response); });
  });
}

void LocalPushClient::OnPolled(const HttpResponse& response) {
  // Some other server than the local one, which has nothing of the kind.
  if (response.Status >= 400 && response.Status < 500) return qWarning("Push: this server does not stand in for one");
  PollLater();

  std::vector<PushNotification> notifications;
  for (const auto& item : QJsonDocument::fromJson(response.Body).array()) {
    const QJsonObject push = item.toObject();
    auto& notification =
        notifications.emplace_back(PushNotification{push["title"].toString(), push["text"].toString()});
    const QVariantMap data = push["data"].toObject().toVariantMap();
    for (const auto& [key, value] : data.asKeyValueRange()) notification.data[key] = value.toString();
  }
  if (!notifications.empty()) emit OnNotifications(notifications);
}
