#pragma once

#include "shell/ui/Screen.h"

// What the scene "App" shows while the shell starts.
class Splash : public Screen {
  Q_OBJECT
  QML_SCREEN

 public:
  Splash() : Screen("App/SplashView", Look::Page, Layer::Scene) { Show(); }
};
