/*
 * Holds the process-wide services, the app state and the current scene as members, so their order
 * of declaration is their order of construction and, reversed, of destruction. Services that take
 * another one stand below it. SceneLoader calls back into ChangeScene, which replaces the scene
 * while the services stay.
 */
#pragma once

#include "backend/api/Api.h"
#include "backend/model/NetworkTime.h"
#include "backend/realtime/ApiSocketIO.h"
#include "backend/signin/UserDataManager.h"
#include "commerce/shop/Purchaser.h"
#include "commerce/shop/StoreDialog.h"
#include "main/Scenes.h"
#include "shell/analytics/AdMenager.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/app/App.h"
#include "shell/app/LogViewer.h"
#include "shell/app/ReloadSceneOnPause.h"
#include "shell/app/SceneLoader.h"
#include "shell/app/Shell.h"
#include "shell/device/GpsLocation.h"
#include "shell/device/WebView.h"
#include "shell/media/HttpImage.h"
#include "shell/media/SoundManager.h"
#include "shell/notifications/NotificationPopup.h"
#include "shell/ui/ConnectionErrorPopup.h"
#include "shell/ui/LoaderPopup.h"
#include "shell/ui/Popup.h"
#include "shell/ui/ScreenStack.h"

// The whole app but its window: the services that last as long as the process, and the current scene.
class Application : public QObject {
 public:
  // Starts the shell. The configuration and the platform's parts must outlive it.
  Application(const Config& config, const Platform& platform);
  ~Application() override;

 private:
  void ChangeScene(const QString& name);
  void OnBackKey();

  const Config& _config;
  // A copy of a struct of references: it costs little, but the parts behind it are still the
  // caller's.
  const Platform _platform;

  Localization _localization;
  SoundManager _sound{_platform.Audio};
  HttpImage _images{_platform.Http};
  AnalyticsManager _analytics{_platform.Analytics, _platform.AppEvents};

  ScreenStack _screens;
  // Filled only outside production.
  std::optional<LogViewer> _logViewer;
  Popup _popup;
  LoaderPopup _loader;
  ConnectionErrorPopup _connectionError;
  WebView _webView;
  SceneLoader _sceneLoader{[this](const QString& name) { ChangeScene(name); }};
  Scripts::Notifications::NotificationPopup _notifications{_platform.Push};
  ReloadSceneOnPause _reloadOnPause;

  // Above the API and the socket, which both take it in their constructors.
  Shell _shell;
  NetworkTime _networkTime;
  Api _api{_config, _platform.Http, _shell};
  UserDataManager _user;
  ApiSocketIO _socket{_config, _platform.Socket, _shell};
  StoreDialog _storeDialog;
  Scripts::Shop::Purchaser _purchaser{_config, _platform.Store};

  // These two are empty until ChangeScene takes its start branch, which the constructor does last.
  std::optional<App> _app;
  std::optional<GpsLocation> _location;
  // The callback tests _app because the ads are built before the constructor's body fills it.
  AdMenager _ads{_config, _platform.AdMob, _platform.AdColony, [this](bool disabled) {
                   if (_app) _app->IdleTimerDisabled = disabled;
                 }};
  // Declared last and so destroyed first, while the services its screens use still stand.
  std::unique_ptr<Scene> _scene;
};
