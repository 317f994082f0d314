#include "shell/media/ImageReading.h"

#include <QPainter>

void ReadAtMost(QImageReader& reader, int longest) {
  if (const QSize size = reader.size(); longest > 0 && std::max(size.width(), size.height()) > longest) {
    reader.setScaledSize(size.scaled(longest, longest, Qt::KeepAspectRatio).expandedTo({1, 1}));
  }
}

QImage ScaledToPlace(const QImage& picture, QSize place, bool whole) {
  if (picture.isNull() || place.isEmpty()) return {};
  if (whole) return picture.scaled(place, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  const qreal scale = std::max(qreal(place.width()) / picture.width(), qreal(place.height()) / picture.height());
  QRectF shown({}, QSizeF(place) / scale);
  shown.moveCenter(QRectF(picture.rect()).center());
  if (scale > 1) {
    // Enlarged, one pixel of the picture is many of the place, and so would the whole pixels around the part shown be:
    // that part is drawn onto the place as it is, fractions of a pixel and all.
    QImage drawn(place, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(drawn.rect()), picture, shown);
    painter.end();
    return drawn;
  }
  // Made smaller, each pixel of the place averages those under it. The whole pixels under the part shown are scaled,
  // and what the place shows is kept of them.
  const QRect taken = shown.toAlignedRect() & picture.rect();
  const QImage scaled = picture.copy(taken).scaled((QSizeF(taken.size()) * scale).toSize(), Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation);
  const QPoint offset = ((shown.topLeft() - taken.topLeft()) * scale).toPoint();
  const auto within = [](int at, int length, int room) { return std::clamp(at, 0, std::max(0, room - length)); };
  return scaled.copy(
      {{within(offset.x(), place.width(), scaled.width()), within(offset.y(), place.height(), scaled.height())},
       place});
}
