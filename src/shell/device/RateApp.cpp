/*
 * Shows the rating dialog when an occasion is due and keeps the answers in the preferences. A
 * rating silences all occasions but Notification, which skips the check, while "not now" is
 * counted for each occasion by itself.
 */
#include "shell/device/RateApp.h"

#include <array>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace {

struct Occasion {
  const char* Name;
  // How often "not now" is chosen before this occasion stops asking.
  int Threshold;
};

// Indexed by Type, so the order must match the enum. With Diamonds at 5, a count of 4 still asks
// and a count of 5 does not.
constexpr std::array<Occasion, 5> kOccasions{
    {{"Diamonds", 5}, {"Cheques", 1'000'000}, {"Vouchers", 1'000'000}, {"Challenges", 1'000'000}, {"Notification", 0}}};
constexpr auto kRatedKey = "rateapp-rated";

}  // namespace

RateApp::RateApp(const Config& config) : Screen("Device/RateAppView", Look::Dialog), _config(config) {}

void RateApp::Open(Type type) {
  // Set before IsDue, which picks the threshold and the counter by it.
  _currentType = type;
  if (type != Type::Notification && !IsDue()) return;
  _showedAt = Clock::Instance().Now();
  Show();
}

void RateApp::Rate_OnClick() {
  Hide();
  Device::Instance().OpenUrl(QString(_config.AndroidRatingURI).replace("{0}", _config.PackageIdentifier));
  Preferences::Instance().Set(kRatedKey, 1);
}

void RateApp::NotNow_OnClick() {
  Hide();
  Preferences::Instance().Increment(DeclinedKey());
}

bool RateApp::IsDue() const {
  const Preferences& preferences = Preferences::Instance();
  return preferences.GetInt(kRatedKey) == 0 && _showedAt + 3min < Clock::Instance().Now() &&
         preferences.GetInt(DeclinedKey()) < kOccasions.at(static_cast<size_t>(_currentType)).Threshold;
}

QString RateApp::DeclinedKey() const {
  return QString("rateapp-%1-no").arg(kOccasions.at(static_cast<size_t>(_currentType)).Name);
}
