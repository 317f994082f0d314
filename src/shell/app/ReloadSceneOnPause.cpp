/*
 * Follows the pause signal and restarts the shell on a resume that finds no server configuration.
 */
#include "shell/app/ReloadSceneOnPause.h"

#include "platform/Device.h"
#include "shell/app/App.h"
#include "shell/ui/Popup.h"

ReloadSceneOnPause::ReloadSceneOnPause() {
  connect(&Device::Instance(), &Device::OnApplicationPause, this, &ReloadSceneOnPause::OnApplicationPause);
}

void ReloadSceneOnPause::OnApplicationPause(bool paused) {
  qInfo("APP PAUSED: %s", paused ? "True" : "False");
  // True only for a change from paused to running. A false that follows another false is no
  // resume.
  const bool resumed = std::exchange(_paused, paused) && !paused;
  if (!resumed || App::Instance().HasApiConfig()) return;
  qInfo("APP UNPAUSED");
  if (Popup::Instance().IsOpen) Popup::Instance().Close();
  App::Restart();
}
