#include "shell/avatar/UplodAvatarImage.h"

#include <QBuffer>

#include "backend/api/Api.h"
#include "backend/signin/UserDataManager.h"
#include "shell/app/App.h"
#include "shell/media/ImageReading.h"

namespace Scripts::Auth {
namespace {

const char* NameOf(Gallery::Permission permission) {
  if (permission == Gallery::Permission::ShouldAsk) return "ShouldAsk";
  return permission == Gallery::Permission::Granted ? "Granted" : "Denied";
}

// Upright, as the camera was held.
QImage LoadPhoto(const QString& path, int maxSize) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  ReadAtMost(reader, maxSize);
  return reader.read();
}

}  // namespace

UplodAvatarImage::~UplodAvatarImage() {
  // The scene ends: the app has the screen again, and a late answer finds nobody.
  if (_isAsking || _isPicking) GiveBackTheScreen();
}

void UplodAvatarImage::UplodImage(const Action& closeChooser) {
  App::Instance().IdleTimerDisabled = true;
  _asking.Dispose();
  _pick.Dispose();
  if (_gallery.ReadPermission() != Gallery::Permission::ShouldAsk) return Pick(closeChooser);
  _isAsking = true;
  _asking = _gallery.RequestReadPermission([this, closeChooser](Gallery::Permission) {
    _isAsking = false;
    Pick(closeChooser);
  });
}

void UplodAvatarImage::Abandon() {
  if (!std::exchange(_isAsking, false)) return;
  _asking.Dispose();
  GiveBackTheScreen();
}

void UplodAvatarImage::Pick(const Action& closeChooser) {
  closeChooser();
  _isPicking = true;
  _pick = _gallery.PickImage("Select image", "image/*", [this](const QString& path) { OnPicked(path); });
  qInfo("Permission result: %s", NameOf(_gallery.ReadPermission()));
}

void UplodAvatarImage::GiveBackTheScreen() {
  if (App* app = App::Find()) app->IdleTimerDisabled = false;
}

void UplodAvatarImage::OnPicked(const QString& path) {
  _isPicking = false;
  GiveBackTheScreen();
  qInfo().noquote() << "Avatar: Image path:" << path;
  if (path.isEmpty()) return;
  const QImage photo = LoadPhoto(path, MaxSize);
  if (photo.isNull()) return qWarning("Avatar: Couldn't load texture from %s", qUtf8Printable(path));
  _cropper.Open(photo, kAvatarSide, [this](const QImage& cropped) {
    if (cropped.isNull()) return qWarning("Avatar: Image not cropped");
    Upload(cropped);
  });
}

void UplodAvatarImage::Upload(const QImage& texture) {
  QBuffer jpeg;
  texture.save(&jpeg, "JPEG");
  const MultipartBody file{.rawData = jpeg.data(), .FileName = "image.jpg", .Field = "file", .Mimetype = "image/jpeg"};
  Send(Api::Instance().UploadUserAvatar(file), this, [](const Model::User& user) {
    UserDataManager::Instance().SetMe(user);
    qInfo().noquote() << "Avatar: User image is saved:" << user.AvatarUrl;
  });
}

}  // namespace Scripts::Auth
