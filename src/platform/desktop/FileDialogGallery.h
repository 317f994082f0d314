#pragma once

#include <QObject>
#include <QPointer>

#include "platform/Gallery.h"

// A file dialog over the app's window. Its module is loaded with the first pick.
class FileDialogGallery final : public QObject, public Gallery {
  Q_OBJECT

 public:
  Permission ReadPermission() const override { return Permission::Granted; }
  Subscription RequestReadPermission(Answered onAnswer) override {
    onAnswer(Permission::Granted);
    return {};
  }
  Subscription PickImage(const QString& title, const QString& mimeType, Picked onPicked) override;

 private slots:
  void OnAccepted();
  void OnRejected() { Answer({}); }

 private:
  void Answer(const QString& path);

  QPointer<QObject> _dialog;
  Picked _onPicked;
  // Counts the picks, so that only the latest one's end closes the dialog.
  int _picks = 0;
};
