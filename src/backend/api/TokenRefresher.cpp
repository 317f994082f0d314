#include "backend/api/TokenRefresher.h"

#include <QDebug>

#include "backend/rest/Redact.h"

constexpr int kMaxResends = 3;

struct TokenRefresher::Call {
  AnyObservable Source;
  AnyObservable::ResultHandler OnResult;
  FailureHandler OnFailure;
  int Generation = 0;
  int Resends = 0;
  QString SentToken;
  Subscription Running;
};

AnyObservable TokenRefresher::RetryWithAuthIfNeeded(const AnyObservable& source) {
  return AnyObservable([this, source](const auto& onResult, const auto& onFailure) {
    const auto call = std::make_shared<Call>(Call{source, onResult, onFailure, _api.Generation()});
    Attempt(call);
    return Subscription([call] { call->Running.Dispose(); });
  });
}

void TokenRefresher::Attempt(const std::shared_ptr<Call>& call) {
  call->SentToken = _api.AccessToken ? _api.AccessToken->Token : QString();
  call->Running = call->Source.Subscribe(
      [onResult = call->OnResult](const void* result) {
        Api::PostToShell(&IShell::CloseConnectionError);
        onResult(result);
      },
      [this, weak = std::weak_ptr(call)](const Failure& failure) { OnAttemptFailed(weak.lock(), failure); });
}

void TokenRefresher::OnAttemptFailed(const std::shared_ptr<Call>& call, const Failure& failure) {
  const auto& held = _api.AccessToken;
  const bool isRenewable = failure.StatusCode() == 401 && held && !held->RefreshToken.isEmpty();
  if (isRenewable) {
    qInfo().noquote() << "RetryWithAuthIfNeeded: " + Redact::Text(failure.Error.Message);
    qInfo().noquote() << failure.ToString();
  }
  // Sent again, a former user's call would act in the name of the next one.
  const bool isSameUser = call->Generation == _api.Generation();
  if (!isRenewable || !isSameUser || call->Resends == kMaxResends) {
    if (failure.StatusCode() == 0) _shell.OpenConnectionError();
    return call->OnFailure(failure);
  }

  const bool isRefreshing = !_cycle.Waiting.empty();
  // The refresh overtook this call's answer. Sent again, it has used none of its refreshes.
  if (!isRefreshing && call->SentToken != held->Token) return Attempt(call);
  ++call->Resends;
  if (isRefreshing) return _cycle.Waiting.push_back(call);

  qInfo("REQUEST NEW TOKEN BY REFRESH TOKEN");
  _cycle = {failure, held->RefreshToken, {call}};
  _cycle.Request = _api.RefreshToken(held->RefreshToken, "refresh_token")
                       .Subscribe(std::bind_front(&TokenRefresher::OnRefreshed, this),
                                  std::bind_front(&TokenRefresher::OnRefreshFailed, this));
}

void TokenRefresher::OnRefreshed(const Model::AccessToken& token) {
  if (token.Token.isEmpty()) return OnRefreshFailed({{.Message = "access_token: expected a text"}});
  const Cycle cycle = std::exchange(_cycle, {});
  Model::AccessToken renewed = token;
  // A server may leave the refresh token out, and then the one held stays good; without it no later expiry is mended.
  if (renewed.RefreshToken.isEmpty()) renewed.RefreshToken = cycle.RefreshToken;
  renewed.Save();
  _api.AccessToken = renewed;
  for (const auto& waiting : cycle.Waiting) {
    if (const auto call = waiting.lock()) Attempt(call);
  }
}

void TokenRefresher::OnRefreshFailed(const Failure& failure) {
  const Cycle cycle = std::exchange(_cycle, {});
  const Error& error = failure.Error;
  _shell.RecordEvent("refreshtoken_error", "http_code", error.StatusCode);
  qCritical().noquote() << "refreshtoken error {" + Redact::Text(error.error) + '}';

  const bool namesOurToken =
      error.error == "invalid_grant" && error.error_description == "Invalid refresh token: " + cycle.RefreshToken;
  const bool isRejected = error.StatusCode == 400 && (namesOurToken || error.error_description.isEmpty());
  if (!isRejected) {
    // The callers leave a transport failure to the overlay, as they do their own, so without it they would say nothing
    // and a start would stop on its splash.
    const bool isWaitedFor = std::ranges::any_of(cycle.Waiting, [](const auto& call) { return !call.expired(); });
    if (error.StatusCode == 0 && isWaitedFor) _shell.OpenConnectionError();
    return Fail(cycle.Waiting, {.Error = error, .IsOfTokenRefresh = true});
  }

  // The callers go first, so that the notice replaces any popup of theirs.
  Fail(cycle.Waiting, cycle.FirstFailure);
  _shell.RecordEvent("refreshtoken_error_clear", "http_code", error.StatusCode);
  qCritical("CLEAR ACCESS TOKEN");
  Api::SignOut();
  _shell.OpenNotice({.Key = "connection_error",
                     .Title = _shell.Translate("logout_error_title", "Signed out"),
                     .Text = _shell.Translate("logout_error_text", "You were signed out."),
                     .Kind = IShell::NoticeKind::Warning,
                     .ButtonText = _shell.Translate("base_btn_ok", "OK"),
                     .OnButton = [&shell = _shell] { shell.LoadScene("App"); }});
}

void TokenRefresher::Abandon() {
  const Cycle cycle = std::exchange(_cycle, {});
  Clock::Instance().Post([calls = cycle.Waiting, failure = cycle.FirstFailure] { Fail(calls, failure); });
}

void TokenRefresher::Fail(const Calls& calls, const Failure& failure) {
  for (const auto& waiting : calls) {
    if (const auto call = waiting.lock()) call->OnFailure(failure);
  }
}
