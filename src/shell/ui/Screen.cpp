/*
 * Moves a screen between open and closed and tells the ScreenStack, which works out input and
 * cover from IsOpen, so Show and Hide set the flag before they call it.
 */
#include "shell/ui/Screen.h"

#include "shell/ui/ScreenStack.h"

Screen::Screen(const QString& view, Look look, Layer layer)
    // A scene is there from its first frame.
    : IsPrepared(layer == Layer::Scene), _view("qrc:/qml/Tovrik/" + view + ".qml"), _look(look), _layer(layer) {}

Screen::~Screen() {
  if (auto* stack = ScreenStack::Find()) stack->Remove(*this);
}

void Screen::Prepare() {
  IsPrepared = true;
  ScreenStack::Instance().Add(*this);
}

void Screen::Show() {
  if (IsOpen) return;
  IsOpen = true;
  // Raise would give an embedded screen a row of its own, though its host already draws it.
  if (_look != Look::Embedded) ScreenStack::Instance().Raise(*this);
  OnShown();
}

void Screen::Hide() {
  if (!IsOpen) return;
  IsOpen = false;
  ScreenStack::Instance().Arrange();
  OnHidden();
}
