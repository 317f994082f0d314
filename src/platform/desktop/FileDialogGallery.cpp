#include "platform/desktop/FileDialogGallery.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeDatabase>
#include <QQmlComponent>
#include <QStandardPaths>
#include <QWindow>

#include "platform/Clock.h"

namespace {

// The patterns of the formats that are of this type, such as "image/*", and that can be read here.
QString NameFilterFor(const QString& mimeType) {
  QStringList patterns;
  for (const QByteArray& readable : QImageReader::supportedMimeTypes()) {
    if (readable.startsWith(mimeType.section('*', 0, 0).toUtf8()))
      patterns += QMimeDatabase().mimeTypeForName(readable).globPatterns();
  }
  // Cameras write their extensions in capitals.
  return QString("%1 (%2 %3)").arg(mimeType, patterns.join(' '), patterns.join(' ').toUpper());
}

QObject* MakeFileDialog() {
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (qmlEngine(window) == nullptr) continue;
    QQmlComponent component(qmlEngine(window));
    component.setData("import QtQuick.Dialogs\nFileDialog {}", {});
    const QStandardPaths::StandardLocation start =
        QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).exists()
            ? QStandardPaths::PicturesLocation
            : QStandardPaths::HomeLocation;
    QObject* dialog = component.createWithInitialProperties(
        {{"objectName", "Gallery"},
         {"modality", Qt::ApplicationModal},
         {"parentWindow", QVariant::fromValue(window)},
         {"currentFolder", QUrl::fromLocalFile(QStandardPaths::writableLocation(start))}});
    if (dialog == nullptr) {
      qWarning().noquote() << "Gallery:" << component.errorString();
    } else {
      dialog->setParent(window);
    }
    return dialog;
  }
  return nullptr;
}

}  // namespace

Subscription FileDialogGallery::PickImage(const QString& title, const QString& mimeType, Picked onPicked) {
  if (!_dialog) {
    _dialog = MakeFileDialog();
    if (!_dialog) return Clock::Instance().After(0s, [onPicked] { onPicked({}); });
    connect(_dialog, SIGNAL(accepted()), this, SLOT(OnAccepted()));
    connect(_dialog, SIGNAL(rejected()), this, SLOT(OnRejected()));
  }
  _onPicked = std::move(onPicked);
  const int pick = ++_picks;
  _dialog->setProperty("title", title);
  _dialog->setProperty("nameFilters", QStringList{NameFilterFor(mimeType)});
  QMetaObject::invokeMethod(_dialog, "open");
  // The dialog goes with the pick, answered or not, so that it never outlives the screen that asked for it.
  return Subscription([this, pick] {
    if (pick != _picks) return;
    _onPicked = nullptr;
    if (_dialog) QMetaObject::invokeMethod(_dialog, "close");
  });
}

void FileDialogGallery::OnAccepted() { Answer(_dialog->property("selectedFile").toUrl().toLocalFile()); }

void FileDialogGallery::Answer(const QString& path) {
  // The dialog closes before it answers, so an answer while it is open belongs to a run before this one.
  if (_dialog && _dialog->property("visible").toBool()) return;
  if (const Picked onPicked = std::exchange(_onPicked, nullptr)) onPicked(path);
}
