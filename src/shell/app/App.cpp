/*
 * Takes the shell from launch to its first scene as a chain of requests: server configuration,
 * update check, stored token, user, terms of use. Each answer starts the next step, and a failure
 * leads to a popup, a retry from an earlier step or the scene "Auth". Init is the point of
 * re-entry once the configuration is there, while Start begins from the top.
 */
#include "shell/app/App.h"

#include <QCoreApplication>
#include <QPointer>

#include "backend/api/Api.h"
#include "backend/model/NetworkTime.h"
#include "backend/realtime/ApiSocketIO.h"
#include "backend/signin/UserDataManager.h"
#include "platform/Clock.h"
#include "platform/CredentialStore.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/app/SceneLoader.h"
#include "shell/app/TermsPrivacyPopup.h"
#include "shell/device/GpsLocation.h"
#include "shell/media/SoundManager.h"
#include "shell/ui/Popup.h"

App::App(const ::Config& config) : Config(config) {
  Device::Instance().SetVideoMode(false);
  // A restart stays in the same process, so the user of the run before may still be set.
  if (UserDataManager::Instance().Me()) UserDataManager::Instance().SetMe(std::nullopt);
  AnalyticsManager::ActivateApp();
  // Posted, so that the requests begin after the constructor has returned.
  Clock::Instance().Post(this, [this] { Start(); });
}

QString App::Version() { return QCoreApplication::applicationVersion(); }

void App::Restart() { SceneLoader::Instance().LoadScene("App"); }

void App::LogOut() {
  Api::SignOut();
  ApiSocketIO::Instance().LeaveAllRooms();
  // The preferences go before ReloadSwitches, so that the sound switches do not take up the old
  // user's settings again. The restart comes last and so begins from the cleared state.
  Preferences::Instance().DeleteAll();
  SoundManager::Instance().ReloadSwitches();
  Restart();
}

void App::QuitGame() {
  qInfo("Quit Game");
  Device::Instance().Quit();
}

void App::Start() {
  AnalyticsManager::Event("App_Launched");
  Send(
      Api::Instance().Config(), this,
      [this](const Model::ApiConfig& config) {
        NetworkTime::SetUtc(config.CurrentDateTime);
        _apiConfig = config;
        // From here on ReloadSceneOnPause no longer restarts the shell when the app comes back,
        // even if a later step fails.
        _hasApiConfig = true;
        // The server says "no update" with an error.
        Send(
            Api::Instance().CheckUpdate(Version()), this,
            [this](const Model::AppUpdate& update) { OfferUpdate(update); }, [this](const Failure&) { Init(); });
      },
      [this](const Failure& failure) {
        // The app's own credential was refused, which no token can mend, and the error popup keeps quiet about it.
        if (failure.StatusCode() == 401) return OfferRetry([this] { Start(); });
        Api::ErrorPopup(failure, "App");
      });
  // The keyring answers while the server does; the token is still only read once the update check is over.
  CredentialStore::Instance().Prepare([] {});
}

void App::OfferUpdate(const Model::AppUpdate& update) {
  PopupObj offer{.Key = "app_update",
                 .Title = T("new_version_title", "Info"),
                 .Text = T("new_version_text", "New version of app is available."),
                 .Status = PopupStatus::Info};
  (update.Mandatory ? offer.OneButtonText : offer.TopButtonText) = T("base_btn_update", "Update");
  // Both buttons get the action, since the choice above gives a label to just one of them: the
  // single button when the update is mandatory, the top one otherwise. The address is copied
  // because the update is gone by the time of the click.
  offer.OneActionButton = offer.TopActionButton = [url = update.Url] { Device::Instance().OpenUrl(url); };
  if (!update.Mandatory) {
    offer.BottomButtonText = T("base_btn_not_now", "Not now");
    // This is how the start goes on after an offer. A mandatory update has no such button, so the
    // chain stops here.
    offer.BottomActionButton = [this] {
      Popup::Instance().Close();
      Init();
    };
  }
  Popup::Instance().Open(offer, this);
}

void App::Init() {
  // The store may answer after a restart has replaced this run. The guarded pointer is then null
  // and the answer is ignored.
  CredentialStore::Instance().Prepare([self = QPointer(this)] {
    if (self) self->SignInWithStoredToken();
  });
}

void App::SignInWithStoredToken() {
  const auto token = Model::AccessToken::Load();
  // Having no token is the normal case for a new or logged-out user, not an error.
  if (!token) return SceneLoader::Instance().LoadScene("Auth");
  // Has to come before GetMe, which asks for the user this token belongs to.
  Api::SignIn(*token);
  Send(
      Api::Instance().GetMe(), this, [this](const Model::User& user) { OnUser(user); },
      [this](const Failure& failure) { OnUserFailure(failure); });
}

void App::OnUser(const Model::User& user) {
  if (user.TermsAccepted) return LoginRedirect(user);
  // The user is copied into the callback, since the reference does not last until the player
  // answers. Until the terms are accepted no user is set and no scene is loaded.
  TermsPrivacyPopup::Instance().Open([this, user] {
    TermsPrivacyPopup::Instance().Close();
    LoginRedirect(user);
  });
}

void App::OnUserFailure(const Failure& failure) {
  // The token is kept and no retry is offered here.
  if (failure.StatusCode() == 503) return Api::ErrorPopup(failure);
  // A refused token without a refresh token stays refused however often it is tried. A refresh that was refused
  // signs out by itself.
  const auto& held = Api::Instance().AccessToken;
  // Signs out only when the token itself was refused and cannot be renewed. A 401 with an empty
  // refresh token leads to "Auth"; a 401 while a refresh token is held, or a 500, falls through to
  // the retry and keeps the token.
  if (failure.StatusCode() == 401 && !failure.IsOfTokenRefresh && held && held->RefreshToken.isEmpty()) {
    Api::SignOut();
    return SceneLoader::Instance().LoadScene("Auth");
  }
  // Retries from the token and not from Start, since the configuration and the update check are
  // already done.
  OfferRetry([this] { Init(); });
}

void App::OfferRetry(const Action& retry) {
  Popup::Instance().Notice(
      {.Key = "connection_error",
       .Title = T("connection_error_title", "Connection Error"),
       .Text = T("connection_error_text", "Something went wrong. Check you internet connection and try again."),
       .Status = PopupStatus::Warning,
       .OneActionButton = retry},
      this);
}

void App::LoginRedirect(const Model::User& user) {
  // Set before the scene changes, so that the new scene finds its user. An unregistered user goes
  // back to "Auth" although signed in.
  UserDataManager::Instance().SetMe(user);
  GpsLocation::Instance().Run();
  SceneLoader::Instance().LoadScene(user.State == Model::State::UNREGISTERED ? "Auth" : "Home");
}
