#pragma once

#include "platform/Service.h"
#include "shell/ui/Screen.h"

// The busy overlay. It stays up until every Open has had its Close.
class LoaderPopup : public Screen, public Service<LoaderPopup> {
  Q_OBJECT
  QML_SCREEN

 public:
  LoaderPopup() : Screen("Ui/LoaderPopupView", Look::Dialog, Layer::Loader) {}

  int OpenCount() const { return _openCount; }

  void Open() {
    ++_openCount;
    Show();
  }

  // A spare Close is not owed later: that would uncover a purchase that is still running.
  void Close() override {
    _openCount = std::max(0, _openCount - 1);
    if (_openCount == 0) Hide();
  }

 private:
  int _openCount = 0;
};
