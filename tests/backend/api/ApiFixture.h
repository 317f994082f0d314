/*
 * Gives API tests an Api that is already signed in, with fakes around it and a choice of HTTP
 * client. Start turns each call into one text in outcomes, so a test can compare results and their
 * order.
 */
#pragma once

#include "backend/api/Api.h"
#include "support/FakeClock.h"
#include "support/FakeCredentialStore.h"
#include "support/FakeShell.h"
#include "support/LogCapture.h"
#include "support/Testing.h"

inline constexpr auto kRefresh = "POST /oauth/token";
inline constexpr auto kNewToken = R"({"access_token": "access-two", "refresh_token": "refresh-two"})";
inline constexpr auto kExpired = R"({"message": "Unauthenticated."})";

// A signed-in Api over the given HTTP client, with HTTP logging on.
template <class Client>
struct ApiFixture : testing::Test {
  explicit ApiFixture(const QString& url = "https://api.test")
      : api({.ENV = Config::Environment::DEV,
             .ApiUrl = url,
             .client_id = "app",
             .client_secret = "hush",
             .logHttpResponse = true},
            http, shell) {
    // These first tokens differ from those in kNewToken, so a test can tell a resent call from the
    // first one.
    Api::SignIn({.Token = "access-one", .RefreshToken = "refresh-one"});
  }

  // Adds "ok" or the failure's status to the outcomes.
  template <class T>
  void Start(const Observable<T>& call) {
    Send(
        call, &owner, [this] { outcomes << "ok"; },
        [this](const Failure& failure) { outcomes << QString::number(failure.StatusCode()); });
  }

  LogCapture log;
  FakeClock clock;
  NetworkTime networkTime;
  FakeCredentialStore store;
  FakeShell shell;
  Client http;
  // Built after http and shell, which its constructor takes.
  Api api;
  QStringList outcomes;
  QObject owner;
};
