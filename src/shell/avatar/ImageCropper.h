#pragma once

#include <QImage>
#include <QRectF>
#include <QVariant>
#include <functional>

#include "shell/ui/Screen.h"

// A square frame under which the user moves and zooms a photo. The photo always covers the frame.
class ImageCropper : public Screen {
  Q_OBJECT
  QML_SCREEN
  Q_PROPERTY(QVariant Photo READ Photo NOTIFY photoChanged FINAL)
  Q_PROPERTY(double MaxZoom READ MaxZoom CONSTANT FINAL)
  // Where the photo lies. Here and in Pan the frame is the square from (0, 0) to (1, 1).
  VIEW_STATE(QRectF, Place)
  // At 1 the photo's shorter side just spans the frame.
  VIEW_STATE(double, Zoom)

 public:
  // The image is null when the user gave up.
  using OnCropped = std::function<void(const QImage&)>;

  ImageCropper() : Screen("Avatar/ImageCropperView", Look::Page) {}

  QVariant Photo() const { return _photo; }
  static constexpr double MaxZoom() { return 5; }

  // The result has this many pixels on each side.
  void Open(const QImage& photo, int side, OnCropped onCropped);
  void Close() override { Finish({}); }

  Q_INVOKABLE void Pan(double dx, double dy);
  // Around the middle of the frame.
  Q_INVOKABLE void ZoomTo(double zoom);
  Q_INVOKABLE void Crop_OnClick();

 signals:
  void photoChanged();

 private:
  void MoveTo(QRectF place);
  void Finish(const QImage& result);

  QImage _photo;
  int _side = 0;
  OnCropped _onCropped;
};
