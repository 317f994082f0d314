/*
 * Wires the long-lived services together, swaps the current scene by name and sends the back key
 * to an open web view before the hub.
 */
#include "main/Application.h"

#include "platform/Device.h"
#include "shell/home/Home.h"

Application::Application(const Config& config, const Platform& platform) : _config(config), _platform(platform) {
  if (!config.IsProduction()) _logViewer.emplace();
  connect(&_connectionError, &ConnectionErrorPopup::RestartRequested, this, App::Restart);
  connect(&Device::Instance(), &Device::OnBackKey, this, &Application::OnBackKey);
  ChangeScene("App");
}

// Retires the screens while every member still exists, since members are destroyed only after this
// body.
Application::~Application() { _screens.RetireScene(); }

void Application::ChangeScene(const QString& name) {
  // The old scene goes before the next is built, so two never exist at once.
  _scene.reset();
  if (name == "Home") {
    _scene = MakeHomeScene(_platform);
  } else if (name == "Auth") {
    _scene = MakeAuthScene(_platform);
  } else {
    // Any name but Home and Auth ends here, so each return to the start builds App and the
    // location anew.
    _app.emplace(_config);
    _location.emplace(_platform.Location);
    _scene = MakeAppScene();
  }
}

void Application::OnBackKey() {
  if (_webView.IsOpen) {
    _webView.Close();
  } else if (auto* home = Scripts::Homes::Home::Find()) {
    home->OnBackKey();
  }
}
