#include "main/Scenes.h"
#include "shell/app/Splash.h"

namespace {

class AuthScene final : public Scene {
  Splash _splash;
};

}  // namespace

std::unique_ptr<Scene> MakeAuthScene(const Platform&) { return std::make_unique<AuthScene>(); }
