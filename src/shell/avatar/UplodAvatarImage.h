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
  ~UplodAvatarImage() override;

  // Closes the chooser and opens the picker, once the device lets the gallery be read.
  void UplodImage(const Action& closeChooser);
  // The chooser has closed, so an answer that the device still owes leads nowhere.
  void Abandon();
  void Upload(const QImage& texture);

 private:
  void Pick(const Action& closeChooser);
  void OnPicked(const QString& path);
  static void GiveBackTheScreen();

  Gallery& _gallery;
  ImageCropper _cropper;
  Subscription _asking;
  Subscription _pick;
  bool _isAsking = false;
  bool _isPicking = false;
};

}  // namespace Scripts::Auth
