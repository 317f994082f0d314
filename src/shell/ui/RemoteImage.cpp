/*
 * Keeps one downloaded image and paints it centred in the item with rounded corners, repainting
 * whenever changed is emitted.
 */
#include "shell/ui/RemoteImage.h"

#include <QPainter>

#include "shell/media/HttpImage.h"
#include "shell/media/ImageReading.h"

RemoteImage::RemoteImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(this, &RemoteImage::changed, this, [this] { update(); });
}

void RemoteImage::SetUrl(const QString& url) {
  if (url == _url) return;
  _url = url;
  SetImage({});
  _download = HttpImage::Instance().Get(url, [this](const QImage& image) { SetImage(image); });
}

void RemoteImage::SetImage(const QImage& image) {
  _image = image;
  emit changed();
}

void RemoteImage::paint(QPainter* painter) {
  // Scaling happens in device pixels and is then divided back: at density 2, a 100 by 50 item asks
  // for 200 by 100 pixels, and a result of that size is drawn 100 by 50.
  const qreal density = painter->deviceTransform().m11();
  const QImage scaled = ScaledToPlace(_image, (size() * density).toSize(), _fit);
  if (scaled.isNull()) return;
  QRectF place({}, QSizeF(scaled.size()) / density);
  place.moveCenter(boundingRect().center());

  // As a brush, the picture takes the shape of the rounded rectangle without a clip.
  QBrush brush(scaled);
  brush.setTransform(QTransform::fromTranslate(place.x(), place.y()).scale(1 / density, 1 / density));
  painter->setBrush(brush);
  painter->setPen(Qt::NoPen);
  painter->drawRoundedRect(place.intersected(boundingRect()), _radius, _radius);
}
