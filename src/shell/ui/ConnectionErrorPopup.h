/*
 * Shows the connection error dialog and, on a tap on reload, closes it and signals
 * RestartRequested; the restart itself is left to listeners.
 */
#pragma once

#include <QDebug>

#include "platform/Service.h"
#include "shell/ui/Screen.h"

class ConnectionErrorPopup : public Screen, public Service<ConnectionErrorPopup> {
  Q_OBJECT
  QML_SCREEN

 public:
  ConnectionErrorPopup() : Screen("Ui/ConnectionErrorPopupView", Look::Dialog, Layer::Connection) {}

  void Open() {
    qWarning("ConnectionErrorPopup: Open");
    Show();
  }

  Q_INVOKABLE void DidTapReload() {
    Close();
    emit RestartRequested();
  }

 signals:
  void RestartRequested();
};
