/*
 * Holds the access token of the current user, adds the common headers to outgoing requests and
 * turns failures into popups. Signing in with another token and signing out both go through
 * ChangeUser, which swaps the token, raises the generation and abandons a running refresh. Send
 * and WithLoader wrap a call's two handlers with After, so that their own cleanup runs before the
 * caller's handler.
 */
#include "backend/api/Api.h"

#include <QPointer>

#include "backend/api/TokenRefresher.h"
#include "backend/rest/RestAdapter.h"

namespace {

// A child of the call's owner, so the two end together.
struct OwnedCall : QObject {
  using QObject::QObject;

  Subscription Running;
};

// Wraps a handler, which may be empty, so that something else happens first.
template <class Argument>
std::function<void(Argument)> After(const Action& first, std::function<void(Argument)> handler) {
  return [first, handler = std::move(handler)](Argument argument) {
    first();
    if (handler) handler(argument);
  };
}

}  // namespace

Api::Api(const ::Config& config, HttpClient& http, IShell& shell)
    : _shell(shell),
      _clientCredential("Basic " + (config.client_id + ':' + config.client_secret).toUtf8().toBase64()),
      _adapter(std::make_unique<RestAdapter>(config, http, [this](HttpRequest& request) { Intercept(request); })),
      _refresher(std::make_unique<TokenRefresher>(*this, shell)) {
  if (config.ENV == ::Config::Environment::DEV) http.SetLogLevel(HttpClient::LogLevel::Information);
}

Api::~Api() = default;

// A request that already carries an Authorization header keeps it, and only the others get the
// held token. Empty values add no header, so an app version or language still unknown is left out.
void Api::Intercept(HttpRequest& request) const {
  const auto add = [&request](const char* name, const QString& value) {
    if (!value.isEmpty()) request.Headers.emplace_back(name, value.toUtf8());
  };
  const bool isAuthorized = std::ranges::any_of(request.Headers, [](auto& h) { return h.first == "Authorization"; });
  if (!isAuthorized && AccessToken && !AccessToken->Token.isEmpty()) {
    add("Authorization", "Bearer " + AccessToken->Token);
  }
  add("App-Version", _shell.AppVersion());
  add("Accept-Language", _shell.LoadedLanguage());
}

void Api::SignIn(const Model::AccessToken& token) {
  token.Save();
  // A restart signs in with the token already held, and must not cut its refresh short.
  const auto& held = Instance().AccessToken;
  if (!held || held->Token != token.Token || held->RefreshToken != token.RefreshToken) Instance().ChangeUser(token);
}

void Api::SignOut() {
  Model::AccessToken::Clear();
  Instance().ChangeUser(std::nullopt);
}

void Api::ChangeUser(std::optional<Model::AccessToken> token) {
  AccessToken = std::move(token);
  // TokenRefresher compares this number with the one a call started under, so a call begun before
  // this point fails instead of being sent again with the next user's token.
  ++_generation;
  _refresher->Abandon();
}

void Api::ErrorPopup(const Failure& failure, const QString& goToScene) {
  const Error& error = failure.Error;
  const int status = error.StatusCode;
  if (status == 401) qCritical("Silent invalid access token error");
  // A transport failure has status 0 and so stays silent here; TokenRefresher opens the connection
  // overlay for it.
  if (status < 300 || (status == 401 && error.Message == "Unauthenticated.")) return;

  IShell& shell = Instance()._shell;
  // A 404, 502 or 503 shows the server's message. A 500 or 504 drops it and gets the general text
  // below.
  QString text = status < 500 || status == 502 || status == 503 ? error.Message : QString();
  if (text.isEmpty() && status != 401) {
    const bool isDescribed = status < 500 && !error.error_description.isEmpty();
    text = isDescribed ? error.error_description : shell.Translate("error_popup_quit_text", "Something went wrong.");
  }
  // A 503 gets an untitled Info notice whose button loads "App", whatever goToScene says. The
  // button of a 401 loads nothing.
  const bool isMaintenance = status == 503;
  const QString scene = isMaintenance ? "App" : status == 401 ? QString() : goToScene;
  shell.OpenNotice({.Key = "api_error",
                    .Title = isMaintenance ? QString() : shell.Translate("error_popup_quit_title", "Error"),
                    .Text = text,
                    .Kind = isMaintenance ? IShell::NoticeKind::Info : IShell::NoticeKind::Error,
                    .ButtonText = shell.Translate("base_btn_ok", "OK"),
                    .OnButton = [&shell, scene] {
                      if (!scene.isEmpty()) shell.LoadScene(scene);
                    }});
}

void Api::PostToShell(void (IShell::*operation)()) {
  // A call's owner may outlive the Api when the app closes.
  if (Find() == nullptr) return;
  // The Api is looked up again when the posted action runs, because it may be gone by then.
  Clock::Instance().Post([operation] {
    if (const Api* api = Find()) (api->_shell.*operation)();
  });
}

AnyObservable Api::WithLoader(const AnyObservable& source) {
  // Nothing happens until someone subscribes; the loader opens then, once for each subscription.
  return AnyObservable([source](const auto& onResult, const auto& onFailure) {
    PostToShell(&IShell::OpenLoader);
    // Both handlers share this one, so whichever runs closes the loader before the caller's
    // handler.
    const auto loader = std::make_shared<Subscription>([] { PostToShell(&IShell::CloseLoader); });
    const Action close = [loader] { loader->Dispose(); };
    // Disposing drops both handlers, and the loader with them.
    return source.Subscribe(After(close, onResult), After(close, onFailure));
  });
}

void Api::Send(const AnyObservable& source, QObject* owner, AnyObservable::ResultHandler onResult,
               FailureHandler onFailure) {
  const QPointer call = new OwnedCall(owner);
  const Action end = [call] { delete call; };
  Subscription running = source.Subscribe(After(end, std::move(onResult)), After(end, std::move(onFailure)));
  // Should the source answer within Subscribe, end has already deleted the call and the QPointer
  // is null. The subscription is then dropped here instead of being stored in a dead object.
  if (call) call->Running = std::move(running);
}
