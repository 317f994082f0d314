#include "shell/avatar/ImageCropper.h"

#include <QPainter>

constexpr QPointF kFrameCentre(0.5, 0.5);

void ImageCropper::Open(const QImage& photo, int side, OnCropped onCropped) {
  _photo = photo;
  _side = side;
  _onCropped = std::move(onCropped);
  QRectF place({}, QSizeF(photo.size()) / std::min(photo.width(), photo.height()));
  place.moveCenter(kFrameCentre);
  Zoom = 1;
  Place = place;
  emit photoChanged();
  Show();
}

void ImageCropper::Pan(double dx, double dy) { MoveTo(Place.value().translated(dx, dy)); }

void ImageCropper::ZoomTo(double zoom) {
  zoom = std::clamp(zoom, 1.0, MaxZoom());
  const double factor = zoom / Zoom;
  const QRectF before = Place;
  Zoom = zoom;
  MoveTo({kFrameCentre + (before.topLeft() - kFrameCentre) * factor, before.size() * factor});
}

void ImageCropper::MoveTo(QRectF place) {
  const auto covering = [](double start, double length) { return std::min(0.0, std::max(start, 1 - length)); };
  place.moveTo(covering(place.x(), place.width()), covering(place.y(), place.height()));
  Place = place;
}

void ImageCropper::Crop_OnClick() {
  if (!IsOpen) return;
  const QRectF place = Place;
  const double pixels = _photo.width() / place.width();
  const QRect framed = QRectF(-place.topLeft() * pixels, QSizeF(pixels, pixels)).toAlignedRect() & _photo.rect();
  // A fresh canvas takes over none of the photo's metadata, and keeps what was transparent from turning black.
  QImage result(_side, _side, QImage::Format_RGB32);
  result.fill(Qt::white);
  QPainter(&result).drawImage(
      0, 0, _photo.copy(framed).scaled(result.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  Finish(result);
}

void ImageCropper::Finish(const QImage& result) {
  Hide();
  // Without a notice: the view keeps its copy while it fades out.
  _photo = {};
  if (const OnCropped onCropped = std::exchange(_onCropped, nullptr)) onCropped(result);
}
