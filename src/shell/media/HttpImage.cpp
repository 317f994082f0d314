#include "shell/media/HttpImage.h"

#include <QBuffer>
#include <QtMath>

#include "platform/Device.h"
#include "shell/media/ImageReading.h"

namespace {

// Qt refuses to decode a picture whole into more than its allocation limit, yet may read one of any size smaller, which
// takes the main thread as long as the whole would. So such a picture stays refused.
bool OverAllocationLimit(const QImageReader& reader) {
  const QSize size = reader.size();
  if (size.isEmpty()) return false;
  const QImage::Format format = reader.imageFormat();
  const qint64 depth = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
  const qint64 bytes = ((size.width() * depth + 31) >> 5 << 2) * size.height();
  const int limit = QImageReader::allocationLimit();
  return limit > 0 && bytes > qint64{limit} << 20;
}

QImage Decode(const QByteArray& body) {
  QBuffer buffer;
  buffer.setData(body);
  QImageReader reader(&buffer);
  if (OverAllocationLimit(reader)) return {};
  ReadAtMost(reader, qCeil(HttpImage::LargestPlace * Device::Instance().PixelRatio()));
  return reader.read();
}

}  // namespace

Subscription HttpImage::Get(const QString& url, OnImageLoaded actionLoaded, Action actionFailed) {
  if (url.isEmpty()) return {};
  if (const auto hit = std::ranges::find(_cache, url, &decltype(_cache)::value_type::first); hit != _cache.end()) {
    actionLoaded(hit->second);
    return {};
  }
  return _http.Send({.Url = url}, [this, url, actionLoaded = std::move(actionLoaded),
                                   actionFailed = std::move(actionFailed)](const HttpResponse& response) {
    const QImage image = response.IsSuccess() ? Decode(response.Body) : QImage();
    if (image.isNull()) {
      if (actionFailed) actionFailed();
      return;
    }
    Keep(url, image);
    actionLoaded(image);
  });
}

void HttpImage::Keep(const QString& url, const QImage& image) {
  if (image.sizeInBytes() > CacheBudget) return;
  _cache.emplace_back(url, image);
  _cachedBytes += image.sizeInBytes();
  while (_cache.size() > CacheLimit || _cachedBytes > CacheBudget) {
    _cachedBytes -= _cache.front().second.sizeInBytes();
    _cache.pop_front();
  }
}
