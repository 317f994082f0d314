/*
 * Takes an ad through its life: Load empties the slot and calls the subclass's Request, the
 * network's answer comes back through OnAdLoaded or OnAdFailed, and Show leads to OnAdClosed. The
 * slots share one set of callbacks, so a later Load or Show replaces those of an earlier one,
 * whatever its slot.
 */
#include "shell/analytics/Interstitial.h"

#include <QDebug>
#include <stdexcept>

#include "platform/Clock.h"

namespace {

// The app resumes after the ad closes, and must still find the idle flag set then.
constexpr Duration kFinishDelay = 500ms;

// Runs a copy, since a callback may load or show the next ad and so replace itself.
void RunAdCallback(const Action& callback) {
  if (callback) Action{callback}();
}

}  // namespace

Interstitial::Interstitial(QString networkName, const Config& config, SetIdleTimerDisabled setIdleTimerDisabled)
    : _config(config), _networkName(std::move(networkName)), _setIdleTimerDisabled(std::move(setIdleTimerDisabled)) {}

// An ad may still be open, or its finish delay running, which would leave the flag set.
Interstitial::~Interstitial() { _setIdleTimerDisabled(false); }

void Interstitial::AddToken(Config::AdType type, const QString& token) { tokens.emplace(type, token); }

void Interstitial::Load(Config::AdType type, Action loaded, Action failed) {
  // Comes before the checks, so a load that fails at once also leaves the slot empty.
  Destroy(type);
  onLoaded = std::move(loaded);
  onFailed = std::move(failed);
  if (!_isInit || !tokens.contains(type)) {
    // Runs before Load returns, so a caller must be prepared for failed to be called inside its
    // own call.
    RunAdCallback(onFailed);
    return;
  }
  Log("Interstitial is loading");
  Request(type, tokens.at(type));
}

bool Interstitial::Ready(Config::AdType type) const {
  const auto ad = _ads.find(type);
  // An entry can hold null, when the network returned no ad object.
  return _isInit && ad != _ads.end() && ad->second && ad->second->IsReady();
}

void Interstitial::Show(Config::AdType type, Action finished) {
  if (!Ready(type)) throw std::logic_error("Interstitial is not ready to serve");
  // Set only after the check, so that a throw leaves the flag as it was.
  _setIdleTimerDisabled(true);
  onFinished = std::move(finished);
  _ads.at(type)->Show();
}

void Interstitial::Destroy(Config::AdType type) { _ads.erase(type); }

void Interstitial::OnInitialized() {
  _isInit = true;
  Log("SDK initialization is complete");
}

void Interstitial::OnAdLoaded() {
  Log("AdLoaded");
  RunAdCallback(onLoaded);
}

void Interstitial::OnAdFailed(const QString& error) {
  // Without an error text the message would end in a space, which trimmed removes.
  Log(("AdFailedToLoad " + error).trimmed());
  RunAdCallback(onFailed);
}

void Interstitial::OnAdClosed() {
  Log("AdClosed");
  // The flag is cleared before the callback, so a callback that shows another ad can set it again
  // and have it stay set.
  _finishing = Clock::Instance().After(kFinishDelay, [this] {
    _setIdleTimerDisabled(false);
    RunAdCallback(onFinished);
  });
}

void Interstitial::Log(const QString& message) const {
  if (!_config.IsProduction()) qInfo().noquote() << _networkName << '-' << message;
}
