#pragma once

#include <QImage>
#include <deque>

#include "platform/HttpClient.h"
#include "platform/Service.h"

// Downloads pictures and keeps the latest ones.
class HttpImage : public Service<HttpImage> {
 public:
  using OnImageLoaded = std::function<void(const QImage&)>;

  static constexpr size_t CacheLimit = 50;

  explicit HttpImage(HttpClient& http) : _http(http) {}

  // A cached picture is handed over inside this call, and an empty URL calls nothing. Disposing aborts the download.
  Subscription Get(const QString& url, OnImageLoaded actionLoaded, Action actionFailed = {});

 private:
  HttpClient& _http;
  std::deque<std::pair<QString, QImage>> _cache;
};
