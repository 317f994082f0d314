#pragma once

#include <QObject>
#include <memory>

#include "backend/api/IShell.h"
#include "backend/model/AccessToken.h"
#include "backend/model/AdQuiz.h"
#include "backend/model/ApiConfig.h"
#include "backend/model/Challenge.h"
#include "backend/model/Commerce.h"
#include "backend/model/Social.h"
#include "backend/rest/MultipartBody.h"
#include "backend/rest/Observable.h"
#include "platform/Config.h"
#include "platform/HttpClient.h"

namespace Model = Scripts::Model;

class RestAdapter;
class RestCall;
class TokenRefresher;

// The REST service: one method for each operation of IApi.inc. It must outlive the calls made through it.
class Api : public Service<Api> {
 public:
  Api(const ::Config& config, HttpClient& http, IShell& shell);
  ~Api();

#define OPERATION(Result, Name, Parameters, ...) Observable<Result> Name Parameters;
#include "backend/api/IApi.inc"
#undef OPERATION

  // Stores and holds the token.
  static void SignIn(const Model::AccessToken& token);
  // Forgets the token. What is still on its way for the former user is never sent again.
  static void SignOut();
  // Changes with every sign-in and sign-out, which tells a former user's late answer from a current one.
  int Generation() const { return _generation; }

  // Tells the player about a failed call. The popup's button loads the scene, if one is named.
  static void ErrorPopup(const Failure& failure, const QString& goToScene = {});

  // The untyped halves of the two functions below.
  static AnyObservable WithLoader(const AnyObservable& source);
  static void Send(const AnyObservable& source, QObject* owner, AnyObservable::ResultHandler onResult,
                   FailureHandler onFailure);

  std::optional<Model::AccessToken> AccessToken;

 private:
  friend TokenRefresher;

  enum TokenRefresh { kTokenRefresh, kNoTokenRefresh };

  template <class Result>
  Observable<Result> SendRequest(const RestCall& call, TokenRefresh refresh = kTokenRefresh);
  static void PostToShell(void (IShell::*operation)());
  void Intercept(HttpRequest& request) const;
  void ChangeUser(std::optional<Model::AccessToken> token);

  IShell& _shell;
  QByteArray _clientCredential;
  int _generation = 0;
  std::unique_ptr<RestAdapter> _adapter;
  std::unique_ptr<TokenRefresher> _refresher;
};

inline void IgnoreFailure(const Failure&) {}
inline void ShowFailure(const Failure& failure) { Api::ErrorPopup(failure); }

// Starts the call, which ends with its owner at the latest. onResult takes the result or nothing.
template <class T, class Handler>
void Send(const Observable<T>& call, QObject* owner, Handler onResult, FailureHandler onFailure = ShowFailure) {
  Api::Send(call.Untyped(), owner, Observable<T>::Untyped(std::move(onResult)), std::move(onFailure));
}

// Shows the busy overlay for as long as the call runs.
template <class T>
Observable<T> WithLoader(const Observable<T>& call) {
  return Observable<T>(Api::WithLoader(call.Untyped()));
}
