/*
 * Asks the user to confirm the name of a new team and then creates it. Once the team exists, the
 * user is loaded again and the page closes.
 */
#include "social/teams/CreatePopup.h"

#include "backend/signin/UserDataManager.h"
#include "shell/app/App.h"
#include "social/teams/MyTeam.h"

namespace Scripts::Teams {

void CreatePopup::Create_OnClick() {
  // A copy, so the confirmed name is the one sent, whatever happens to the input field meanwhile.
  const QString name = NameInput;
  if (name.trimmed().isEmpty()) return;
  ConfirmTeamChoice(
      {.Key = "team_create_confirm_popup",
       .Title = App::T("team_create_confirm_popup_title", "POTVRDA"),
       .Text = App::T("team_create_confirm_popup_text", R"(Želite da kreirate ":name" tim?)", NameParam(name)),
       .TopButtonText = App::T("team_create_confirm_popup_confirm_btn", "POTVRDI"),
       .TopActionButton = [this, name] { Create(name); }},
      this);
}

void CreatePopup::Create(const QString& name) {
  _call.Send(Api::Instance().TeamsCreate(name), [this] {
    // MyTeam reads the team from the user's data, which does not hold the new team until it is
    // loaded again.
    UserDataManager::Instance().LoadMe();
    Close();
  });
}

}  // namespace Scripts::Teams
