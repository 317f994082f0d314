#pragma once

#include <QImage>
#include <deque>

#include "platform/HttpClient.h"
#include "platform/Service.h"

// Downloads pictures, reads them no larger than the app shows them, and keeps the latest ones.
class HttpImage : public Service<HttpImage> {
 public:
  using OnImageLoaded = std::function<void(const QImage&)>;

  static constexpr size_t CacheLimit = 50;
  // What the kept pictures may take together: 50 prize photos of 640 x 400, as the server's usual ones are, fit in it.
  static constexpr qsizetype CacheBudget = qsizetype{64} << 20;
  // The longer side, in logical pixels, of the largest place that shows a remote picture: a question's picture, 374 x
  // 503 on the tallest window the app is designed for (430 x 932). It also covers a photo of 3:4 that fills an
  // auction's photo, 382 wide at most.
  static constexpr int LargestPlace = 512;

  explicit HttpImage(HttpClient& http) : _http(http) {}

  // A cached picture is handed over inside this call, and an empty URL calls nothing. Disposing aborts the download.
  Subscription Get(const QString& url, OnImageLoaded actionLoaded, Action actionFailed = {});

 private:
  // Oldest first, until both the count and the budget hold. A picture over the budget alone is not kept.
  void Keep(const QString& url, const QImage& image);

  HttpClient& _http;
  std::deque<std::pair<QString, QImage>> _cache;
  qsizetype _cachedBytes = 0;
};
