/*
 * Queues incoming notifications and presents them one at a time, as a dialog or as a banner. Open
 * fills the queue, and processNext withdraws the current notification and presents the next.
 * Button taps, the banner's timers and scene changes all lead back to processNext. Each
 * notification carries the Api generation it arrived under, so that those of a former sign-in are
 * dropped. While _held is set, the queue only grows.
 */
#include "shell/notifications/NotificationPopup.h"

#include "backend/api/Api.h"
#include "platform/Clock.h"
#include "shell/app/App.h"
#include "shell/app/SceneLoader.h"
#include "shell/notifications/NotificationMenager.h"

namespace Scripts::Notifications {
namespace {

constexpr Duration kBannerTime = 4s;
// The next notification waits until the banner has slid away.
constexpr Duration kBannerOut = 300ms;

}  // namespace

NotificationPopup::NotificationPopup(PushClient& push)
    : Screen("Notifications/NotificationPopupView", Look::Dialog, Layer::Notification) {
  const auto* scenes = &SceneLoader::Instance();
  connect(scenes, &SceneLoader::OnLoadStart, this, [this] { SetHeld(true); });
  // Only the "App" scene releases the queue. What arrives in another scene waits.
  connect(scenes, &SceneLoader::OnLoadEnd, this, [this](const QString& scene) { SetHeld(scene == "App"); });
  connect(&Banner, &NotificationBanner::Clicked, this, [this] {
    // This only starts the slide and a timer, so _currentNotification is still there for
    // RunAction.
    RemoveBanner();
    RunAction();
  });
  connect(&push, &PushClient::OnNotifications, this, &NotificationPopup::Open);
  connect(&push, &PushClient::OnToken, this, [this](const QString& token) {
    // Taken when the request is made, so a late answer is credited to the sign-in it was sent for.
    const int generation = Api::Instance().Generation();
    // Until a user signs out, the device is the first signed-in user's, registered or not.
    if (!_registeredFor) _registeredFor = generation;
    Send(
        Api::Instance().UpdateNotificationToken(token), this, [this, generation] { _registeredFor = generation; },
        [](const Failure& failure) { qCritical().noquote() << "Dexalo Error:" + failure.ToString(); });
  });
}

bool NotificationPopup::Open(const std::vector<PushNotification>& received) {
  // After a sign-out, until the server has the device for this sign-in, it still sends what is meant for the user
  // before.
  const int generation = Api::Instance().Generation();
  if (_registeredFor && generation != *_registeredFor) return true;
  for (const auto& push : received) _notifications.push_back({push, generation});
  // processNext would withdraw the notification being shown, so new ones just wait, and the result
  // is false unless nothing was received.
  if (_currentNotification) return received.empty();
  processNext();
  return true;
}

void NotificationPopup::ClickedpButton() {
  // Withdraw empties _currentNotification, which RunAction dereferences, so a tap after closing
  // must stop here.
  if (!IsOpen) return;
  RunAction();
  processNext();
}

void NotificationPopup::ClickedBottomButton() {
  if (IsOpen) processNext();
}

void NotificationPopup::processNext() {
  Withdraw();
  const auto* router = NotificationMenager::Find();
  // A notification skipped in this loop is gone for good, while a held queue stays untouched.
  while (!_held && !_notifications.empty()) {
    Notification next = std::move(_notifications.front());
    _notifications.pop_front();
    // The next user must not read, let alone confirm, what was sent to the former one.
    if (next.Generation != Api::Instance().Generation() || !Api::Instance().AccessToken) continue;
    if (next.Code() == "TEAM_MESSAGE" && router != nullptr && router->Screens.IsTeamChatOpen()) continue;
    _currentNotification = std::move(next);
    return Present();
  }
}

void NotificationPopup::Present() {
  const Notification& current = *_currentNotification;
  const auto* router = NotificationMenager::Find();
  if (router != nullptr && current.IsChallengeResult() && router->Screens.IsChallengePageOpen()) {
    // For a page already open this is a reload, so it takes in the result being announced.
    router->Screens.OpenChallenges();
  }

  TwoButtons = true;
  if (current.IsWebSignIn()) {
    SetText(App::T("otp_token_confirm_text",
                   "Neko pokušava da se prijavi na tvoj nalog na Tovrik web portalu. Ako si to ti, potvrdi."));
    TopButtonText = App::T("otp_token_confirm_btn", "POTVRĐUJEM");
    _otpTimer = Clock::Instance().Every(500ms, [this] { WatchExpiry(); });
    // Checks at once instead of waiting for the timer. It has to follow the assignment, because
    // for an expired request WatchExpiry disposes that timer.
    WatchExpiry();
  } else {
    SetText(current.title + "\n\n" + current.text);
    TopButtonText = App::T("base_btn_ok", "OK");
  }

  if (current.Code() == "TEAM_MESSAGE" || (router != nullptr && router->Screens.IsPlaying())) {
    Banner.SetShown(true);
    // An untouched banner stays for 4 s and RemoveBanner adds 300 ms, so the next notification
    // comes after about 4.3 s.
    _removal = Clock::Instance().After(kBannerTime, [this] { RemoveBanner(); });
  } else {
    Show();
  }
}

void NotificationPopup::SetText(const QString& text) {
  Text = text;
  Banner.BannerText = text;
}

void NotificationPopup::WatchExpiry() {
  if (!_currentNotification->IsExpired()) return;
  SetText(App::T("otp_token_confirm_expired_text", "Vreme za potvrdu web prijave je isteklo."));
  TwoButtons = false;
  _otpTimer.Dispose();
}

void NotificationPopup::RunAction() const {
  auto* router = NotificationMenager::Find();
  // The user may have changed while the notification was on screen, and without the hub's scene
  // there is no router.
  if (router != nullptr && _currentNotification->Generation == Api::Instance().Generation()) {
    router->Route(*_currentNotification);
  }
}

void NotificationPopup::RemoveBanner() {
  Banner.SetShown(false);
  // _currentNotification stays set until then, so Open only queues what arrives during the slide.
  _removal = Clock::Instance().After(kBannerOut, [this] { processNext(); });
}

void NotificationPopup::Withdraw() {
  // The timers go together with the notification: WatchExpiry dereferences it and would fail on an
  // empty one.
  _otpTimer.Dispose();
  _removal.Dispose();
  _currentNotification.reset();
  Banner.SetShown(false);
  Hide();
}

void NotificationPopup::SetHeld(bool held) {
  _held = held;
  // processNext withdraws what is on screen, so it is first put back at the front. If a load
  // starts while A is shown and B waits, the queue becomes A, B, and A is presented again
  // afterwards.
  if (IsOpen || Banner.IsOpen) _notifications.push_front(*_currentNotification);
  processNext();
}

}  // namespace Scripts::Notifications
