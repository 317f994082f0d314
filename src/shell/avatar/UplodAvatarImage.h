#pragma once

#include "platform/Gallery.h"
#include "shell/avatar/ImageCropper.h"

namespace Scripts::Auth {

// Takes a photo from the gallery through the cropper to the server.
class UplodAvatarImage : public QObject {
 public:
  // The longer side of the photo as it is loaded.
  static constexpr int MaxSize = 2048;
  static constexpr int kAvatarSide = 512;

  explicit UplodAvatarImage(Gallery& gallery) : _gallery(gallery) {}

  void UplodImage();
  void Upload(const QImage& texture);

 private:
  void OnPicked(const QString& path);

  Gallery& _gallery;
  ImageCropper _cropper;
  Subscription _pick;
};

}  // namespace Scripts::Auth
