#include "shell/media/HttpImage.h"

Subscription HttpImage::Get(const QString& url, OnImageLoaded actionLoaded, Action actionFailed) {
  if (url.isEmpty()) return {};
  if (const auto hit = std::ranges::find(_cache, url, &decltype(_cache)::value_type::first); hit != _cache.end()) {
    actionLoaded(hit->second);
    return {};
  }
  return _http.Send({.Url = url}, [this, url, actionLoaded = std::move(actionLoaded),
                                   actionFailed = std::move(actionFailed)](const HttpResponse& response) {
    const QImage image = response.IsSuccess() ? QImage::fromData(response.Body) : QImage();
    if (image.isNull()) {
      if (actionFailed) actionFailed();
      return;
    }
    _cache.emplace_back(url, image);
    if (_cache.size() > CacheLimit) _cache.pop_front();
    actionLoaded(image);
  });
}
