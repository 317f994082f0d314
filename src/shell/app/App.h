#pragma once

#include "backend/model/ApiConfig.h"
#include "backend/model/User.h"
#include "backend/rest/Observable.h"
#include "platform/Config.h"
#include "platform/Service.h"
#include "shell/text/Formats.h"

// One run of the shell, from the first request to the first screen. A restart replaces it.
class App : public QObject, public Service<App>, public Formats {
  Q_OBJECT

 public:
  explicit App(const ::Config& config);

  static QString Version();
  // Ends the scene and this run at the next pass, and starts over.
  static void Restart();
  // Forgets the user's token, rooms and preferences, and restarts.
  static void LogOut();
  static void QuitGame();

  bool HasApiConfig() const { return _hasApiConfig; }
  // Every switch is off until the server has answered, which it has in the scenes "Auth" and "Home".
  const Scripts::Model::ApiConfig& ApiConfig() const { return _apiConfig; }

  // Signs in with the stored token and goes on to the first screen.
  void Init();
  void LoginRedirect(const Scripts::Model::User& user);

  const ::Config& Config;
  // Set while another activity has the screen for the app, so that coming back does not restart it.
  bool IdleTimerDisabled = false;

 private:
  void Start();
  void OfferUpdate(const Scripts::Model::AppUpdate& update);
  void SignInWithStoredToken();
  void OnUser(const Scripts::Model::User& user);
  void OnUserFailure(const Failure& failure);
  // The start cannot go on; the player may try again.
  void OfferRetry(const Action& retry);

  Scripts::Model::ApiConfig _apiConfig;
  bool _hasApiConfig = false;
};
