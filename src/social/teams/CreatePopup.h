/*
 * A page with one input for the name of a new team. Hiding the page empties the input, so the next
 * Open starts with a blank name.
 */
#pragma once

#include "shell/ui/Screen.h"
#include "social/common/BusyCall.h"

namespace Scripts::Teams {

class CreatePopup : public Screen {
  Q_OBJECT
  QML_SCREEN
  VIEW_INPUT(QString, NameInput)

 public:
  CreatePopup() : Screen("Teams/CreatePopupView", Look::Page) {}

  void Open() { Show(); }
  Q_INVOKABLE void Create_OnClick();

 private:
  void OnHidden() override { NameInput = QString(); }
  void Create(const QString& name);

  Social::BusyCall _call;
};

}  // namespace Scripts::Teams
