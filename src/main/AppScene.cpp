/*
 * Builds the start scene, which owns the splash and the terms popup together.
 */
#include "main/Scenes.h"
#include "shell/app/Splash.h"
#include "shell/app/TermsPrivacyPopup.h"

namespace {

class AppScene final : public Scene {
  Splash _splash;
  TermsPrivacyPopup _terms;
};

}  // namespace

std::unique_ptr<Scene> MakeAppScene() { return std::make_unique<AppScene>(); }
