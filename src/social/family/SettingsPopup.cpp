/*
 * Asks for confirmation, then removes the member given to Open, or the user when that member is
 * the user. Open fixes the target, the wording and the follow-up action, and KickOut picks the
 * call by _isMe.
 */
#include "social/family/SettingsPopup.h"

#include "backend/api/Api.h"
#include "backend/signin/UserDataManager.h"
#include "shell/app/App.h"
#include "shell/ui/Popup.h"

namespace Scripts::Family {

void SettingsPopup::Open(const Model::User& user, Action action) {
  const auto& me = UserDataManager::Instance().Me();
  _userId = user.Id;
  // False while no user is loaded; the texts and the call are then those for another member.
  _isMe = me && me->Id == user.Id;
  _action = std::move(action);
  Username = user.Username;
  AvatarUrl = user.AvatarUrl;
  KickOutBtnText = App::T(ForWhom("family_settings_popup_kick_out"));
  Show();
}

void SettingsPopup::KickOut_OnClick() {
  Popup::Instance().Confirm(
      {.Key = "family_settings_kickout_popup",
       .Title = App::T("family_settings_kickout_popup_title", "POTVRDA"),
       .Text = App::T(ForWhom("family_settings_kickout_popup_text"), "Želite da korisnik napusti tim?"),
       .TopButtonText = App::T("base_btn_yes", "DA"),
       .BottomButtonText = App::T("base_btn_no", "NE"),
       .Status = PopupStatus::Warning,
       .TopActionButton = [this] { KickOut(); }},
      this);
}

void SettingsPopup::KickOut() {
  // By the time of the answer the dialog may be open for someone else.
  Send(_isMe ? Api::Instance().FamilyRemoveMe() : Api::Instance().FamilyKickOut(_userId), this,
       [this, removed = _userId, action = _action] {
         action();
         // If the dialog was opened for member 7 and then for 9, the answer for 7 runs its own
         // action but leaves the dialog of 9 open.
         if (_userId == removed) Close();
       });
}

}  // namespace Scripts::Family
