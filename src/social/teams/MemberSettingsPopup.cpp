/*
 * Shows one member and lets that member be taken out of the team. Open stores the user and the
 * follow-up action, KickOut_OnClick asks for confirmation, and KickOut sends the request. The same
 * path serves leaving and removing, and IsMine decides both the question and the call.
 */
#include "social/teams/MemberSettingsPopup.h"

#include "shell/app/App.h"
#include "social/teams/MyTeam.h"

namespace Scripts::Teams {

constexpr auto kKickOutPopup = "team_member_options_kickout_popup";

void MemberSettingsPopup::Open(const Model::User& user, Model::TeamRoleType role, Action action) {
  _userId = user.Id;
  _action = std::move(action);
  Username = user.Username;
  AvatarUrl = user.AvatarUrl;
  // The key ends in the role's name in lower case, so a new role needs a text of its own.
  TeamRole = App::T("team_role_" + NameOf(role).toLower());
  IsMine = IsMe(user);
  Show();
}

void MemberSettingsPopup::KickOut_OnClick() {
  const QString textKey =
      IsMine ? "team_member_options_kickout_popup_text_me" : "team_member_options_kickout_popup_text";
  Popup::Instance().Open({.Key = kKickOutPopup,
                          .Title = App::T("team_member_options_kickout_popup_title", "POTVRDA"),
                          .Text = App::T(textKey, "Želite da korisnik napusti tim?"),
                          .TopButtonText = App::T("base_btn_yes", "DA"),
                          .BottomButtonText = App::T("base_btn_no", "NE"),
                          .Status = PopupStatus::Warning,
                          .TopActionButton = [this] { KickOut(); },
                          .BottomActionButton = [] { Popup::Instance().Close(); }},
                         this);
}

// The confirmation stays open meanwhile, without the busy overlay.
void MemberSettingsPopup::KickOut() {
  // The confirmation can be pressed again while the request is on its way, and this lets only the
  // first press through. Both handlers clear the flag, as otherwise no later attempt would be
  // sent.
  if (std::exchange(_isSending, true)) return;
  Send(
      IsMine ? Api::Instance().TeamsLeave() : Api::Instance().TeamsKickOutMember(_userId), this,
      [this, action = _action] {
        _isSending = false;
        Popup& popup = Popup::Instance();
        // Another popup may have taken the confirmation's place by now, and the key check keeps
        // that one open.
        if (popup.IsOpen && popup.Key.value() == kKickOutPopup) popup.Close();
        Close();
        action();
      },
      [this](const Failure& failure) {
        _isSending = false;
        Api::ErrorPopup(failure);
      });
}

}  // namespace Scripts::Teams
