/*
 * Lists the teams' invitations to the user, who can accept or deny each one. LoadMyInvitations can
 * run ahead of Open: it sets HasInvitations and stores the first page, which Open then shows
 * without asking again. Accepting goes through a confirmation, loads the user again and closes the
 * page, while denying removes the row and keeps the page open.
 */
#include "social/teams/MyInvitationPopup.h"

#include "backend/signin/UserDataManager.h"
#include "shell/app/App.h"
#include "social/teams/MyTeam.h"

namespace Scripts::Teams {

using Model::TeamInvitation;

MyInvitationPopup::MyInvitationPopup()
    : Screen("Teams/MyInvitationPopupView", Look::Page),
      List([](int page) { return Api::Instance().TeamsMyInvitations(page, kPageSize); },
           [](const TeamInvitation& invitation, int index) {
             // An invitation may come without its team, and the row then shows "-" as the name.
             return PresentTeam(invitation.Team.value_or(Model::Team{.Name = "-"}), index);
           }) {}

void MyInvitationPopup::LoadMyInvitations() {
  // A call made while an earlier one is still running is ignored.
  if (std::exchange(_invLoading, true)) return;
  HasInvitations = false;
  const auto keep = [this](const std::vector<TeamInvitation>& firstPage) {
    _invLoading = false;
    _firstPageData = firstPage;
    HasInvitations = !firstPage.empty();
  };
  // A failure is handled as an empty page, which also ends the loading state so that a later call
  // can try again.
  Send(Api::Instance().TeamsMyInvitations(1, kPageSize), this, keep, [keep](const Failure&) { keep({}); });
}

void MyInvitationPopup::Open() {
  if (MyTeam() != nullptr) return;
  // An empty stored page may mean that nothing was loaded yet, so the list asks the server itself.
  _firstPageData.empty() ? List.Init() : List.Init(_firstPageData);
  Show();
}

void MyInvitationPopup::OnHidden() {
  // Denied invitations have left the list by now, so the mark is worked out again from what
  // remains. The stored page may still contain them, and is dropped for that reason.
  HasInvitations = !List.Records().empty();
  _firstPageData.clear();
}

void MyInvitationPopup::Accept_OnClick(int index) {
  const auto* invitation = List.At(index);
  if (invitation == nullptr) return;
  const TextParams name = NameParam(invitation->Team ? invitation->Team->Name : "-");
  ConfirmTeamChoice(
      {.Key = "team_my_invitation_confirm_popup",
       .Title = App::T("team_my_invitation_confirm_popup_title", "POTVRDA"),
       .Text = App::T("team_my_invitation_confirm_popup_text", R"(Želite da pristupite timu ":name"?)", name),
       .TopButtonText = App::T("team_request_confirm_popup_confirm_btn", "POTVRDI"),
       .TopActionButton = [this, id = invitation->Id] { Accept(id); }},
      this);
}

void MyInvitationPopup::Accept(qint64 invitationId) {
  _call.Send(Api::Instance().TeamsAcceptInvitation(invitationId), [this] {
    UserDataManager::Instance().LoadMe();
    Close();
  });
}

void MyInvitationPopup::Deny_OnClick(int index) {
  const auto* invitation = List.At(index);
  if (invitation == nullptr) return;
  _call.Send(Api::Instance().TeamsDenyInvitation(invitation->Id), [this, id = invitation->Id] {
    // Matched by id, because rows may have moved while the call was running and the index could
    // point to another invitation.
    List.RemoveIf([id](const TeamInvitation& held) { return held.Id == id; });
  });
}

}  // namespace Scripts::Teams
