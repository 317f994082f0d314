/*
 * Loads the user's settings and interests, lets them be edited in memory and stores them on
 * request. OnShown starts a new _visit and asks for the settings; Render shows them and then asks
 * for the interests. The edits set _hasChanges, which makes Close ask before it hides the page.
 * Saving sends the interests first, if they were loaded, then the settings, and hides the page
 * once those are stored.
 */
#include "social/profile/Settings.h"

#include "backend/api/Api.h"
#include "backend/signin/UserDataManager.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/app/App.h"
#include "shell/media/SoundManager.h"
#include "shell/ui/Popup.h"

namespace Scripts::Profile {
namespace {

using Model::UserProfilingStatus;
using Model::UserSettings;

// Each row ties a switch in the view to its text, its analytics event and its field in
// UserSettings. A new switch needs a row here and its field in Store as well, or its value would
// not be sent.
std::vector<Settings::NotificationSwitch> NotificationSwitches() {
  return {
      {"GeneralNotificationToggle", "settings_general", &UserSettings::NotificationGeneral, "notifikacije_opste"},
      {"TriviaQuizNotificationToggle", "settings_quiz", &UserSettings::NotificationQuiz, "notifikacije_kviz_podsetnik"},
      {"TeamNotificationToggle", "settings_team", &UserSettings::NotificationTeam, "notifikacije_team"},
      {"AuctionNotificationToggle", "settings_auctions", &UserSettings::NotificationAuction, "notifikacije_aukcije"},
      {"LowestUniqueAuctionNotificationToggle", "settings_lowest_unique_auctions",
       &UserSettings::NotificationLowestUniqueAuction, "notifikacije_kontra_aukcije"},
      {"FamilyNotificationToggle", "settings_family", &UserSettings::NotificationFamily, "notifikacije_porodica"},
      {"RewardsNotificationToggle", "settings_rewards", &UserSettings::NotificationRewards, "notifikacije_nagrade"},
      {"ReferralsNotificationToggle", "settings_referrals", &UserSettings::NotificationReferrals,
       "notifikacije_prijatelji"},
  };
}

// One switch stands for both opt-outs.
Observable<UserSettings> Store(const UserSettings& settings) {
  // The arguments go by position and are mostly bools, so the compiler does not notice two that
  // are swapped.
  return Api::Instance().SetMySettings(settings.NotificationQuiz, settings.NotificationGeneral,
                                       settings.NotificationReferrals, settings.NotificationTeam,
                                       settings.NotificationAuction, settings.NotificationLowestUniqueAuction,
                                       settings.NotificationFamily, settings.NotificationRewards, settings.SurveyOptOut,
                                       settings.SurveyOptOut, NameOf(settings.UserProfilingStatus));
}

}  // namespace

Settings::Settings(ProfilingGdprPopup& consent)
    : Screen("Profile/SettingsView", Look::Page),
      Notifications([this](const NotificationSwitch& row, int) {
        return QVariantMap{{"name", row.Name}, {"text", App::T(row.TextKey)}, {"on", _userSettings.*row.Field}};
      }),
      _consent(consent) {}

// Owned by the Settings object and not by _visit, so it also works while the page is closed.
void Settings::SetObject(const UserSettings& settings, const UpdatedSettings& onUpdate) {
  Send(Store(settings), this, [onUpdate](const UserSettings& stored) {
    if (onUpdate) onUpdate(stored);
  });
}

void Settings::OnShown() {
  AnalyticsManager::Event("podesavanja_strana");
  _hasChanges = false;
  // Made before the first Send, because the calls of this opening take it as their owner.
  _visit = std::make_unique<QObject>();
  State = Load::Loading;
  Notifications.Clear();
  Interests.Clear();
  Send(
      Api::Instance().GetMySettings(), _visit.get(), [this](const UserSettings& settings) { Render(settings); },
      [this](const Failure& failure) {
        State = Load::Failed;
        Api::ErrorPopup(failure);
      });
}

void Settings::OnHidden() { _visit.reset(); }

void Settings::Render(const UserSettings& settings) {
  // The copy comes first: the rows set next read their on value from _userSettings.
  _userSettings = settings;
  Notifications.Set(NotificationSwitches());
  SurveyToggle = !settings.SurveyOptOut;
  SoundToggle = SoundManager::Instance().IsSFXOn();
  ClearBlacklist = true;
  // Loaded before the interests have come, so saving is possible without them.
  State = Load::Loaded;
  RenderInterests();
}

void Settings::RenderInterests() {
  using Categories = std::vector<Model::AdCategory>;
  // The rows need both answers, so they are set only after the second. If either call fails, the
  // list stays empty and ChosenIds gives none.
  Send(Api::Instance().AdCategories(), _visit.get(), [this](const Categories& categories) {
    Send(Api::Instance().GetMyInterests(), _visit.get(),
         [this, categories](const Categories& chosen) { Interests.SetData(categories, chosen); });
  });
}

void Settings::OnSwitched(const QString& event, bool on) {
  _hasChanges = true;
  AnalyticsManager::Event(event, "on", on ? 1 : 0);
}

void Settings::Notification_OnClick(int index) {
  // The row itself does not change; it only points to the field of _userSettings that is flipped.
  Notifications.Edit(index, [this](const NotificationSwitch& row) {
    bool& on = _userSettings.*row.Field;
    on = !on;
    OnSwitched(row.Event, on);
  });
}

void Settings::Survey_OnClick() {
  SetSurveys(!SurveyToggle);
  // Surveys need an accepted consent to profiling. The switch is already on while the popup asks,
  // and a refusal turns it off again.
  if (SurveyToggle && _userSettings.UserProfilingStatus != UserProfilingStatus::ACCEPTED) {
    _consent.Open([this](bool agree) { ProfilingGdprAgree(agree); });
  }
}

void Settings::SetSurveys(bool on) {
  SurveyToggle = on;
  // The stored field is the opposite of the switch: on is kept as an opt-out of false.
  _userSettings.SurveyOptOut = !on;
  OnSwitched("ankete", on);
}

void Settings::ProfilingGdprAgree(bool agree) {
  _userSettings.UserProfilingStatus = agree ? UserProfilingStatus::ACCEPTED : UserProfilingStatus::REJECTED;
  // Goes through SetSurveys, so switching on and then refusing logs the event twice, with 1 and
  // then 0.
  if (!agree) SetSurveys(false);
}

void Settings::Sound_OnClick() {
  // Changes the page's value only; SoundManager gets it in SaveSwitches.
  SoundToggle = !SoundToggle;
  OnSwitched("zvuk", SoundToggle);
}

void Settings::OnInterestItemChange(int index) {
  _hasChanges = true;
  Interests.Flip(index);
}

// What has not been loaded is not sent: it would replace the server's values with empty ones.
void Settings::Save_OnClick() {
  if (!IsOpen || State != Load::Loaded) return;
  const auto ids = Interests.ChosenIds();
  // None means that the interests were not loaded, and they are skipped. An empty string is a real
  // choice of nothing and is sent.
  if (!ids) return SaveSwitches(std::nullopt);
  // The settings follow only after the interests are stored. If this call fails, they are not sent
  // and the page stays open with its changes.
  Send(Api::Instance().UpdateInterests(*ids), _visit.get(), [this](const Model::User& me) { SaveSwitches(me); });
}

void Settings::SaveSwitches(const std::optional<Model::User>& updatedMe) {
  // One switch drives both the effects and the background music.
  SoundManager::Instance().SetSFXOn(SoundToggle);
  SoundManager::Instance().SetBGMusicOn(SoundToggle);
  Send(Store(_userSettings), _visit.get(), [this, updatedMe] {
    // The user returned by the update of the interests is passed on only once the settings are
    // stored too.
    if (updatedMe) UserDataManager::Instance().SetMe(updatedMe);
    // The save may have come from the question in Close, so a dialog that is still open goes with
    // the page.
    if (Popup::Instance().IsOpen) Popup::Instance().Close();
    Hide();
  });
}

void Settings::Close() {
  // A switch flipped twice still counts as a change, since _hasChanges is reset only when the page
  // is shown again.
  if (!IsOpen || !_hasChanges) return Hide();
  Popup::Instance().Confirm({.Key = "settings_has_changes",
                             .Title = App::T("settings_has_changes_title", "Info"),
                             .Text = App::T("settings_has_changes_text", "Da li želite da sačuvate izmene?"),
                             .TopButtonText = App::T("base_btn_save", "Sačuvaj"),
                             .BottomButtonText = App::T("base_btn_cancel", "Odustani"),
                             .Status = PopupStatus::Info,
                             .TopActionButton = [this] { Save_OnClick(); },
                             .BottomActionButton = [this] { Hide(); }},
                            this);
}

}  // namespace Scripts::Profile
