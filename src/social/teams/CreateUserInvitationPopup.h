/*
 * Fits the shared user search to team invitations: it supplies the texts, the query for users
 * without a team, and the call that invites the chosen one.
 */
#pragma once

#include "shell/app/App.h"
#include "social/common/UserSearch.h"

namespace Scripts::Teams {

// Where the owner invites users who have no team.
class CreateUserInvitationPopup : public Social::UserSearch {
 public:
  CreateUserInvitationPopup() : UserSearch("team") {}

  void Open() { UserSearch::Open(App::T("team_invite_title"), App::T("team_invite_description")); }

 private:
  // One page of at most kMostUsers is asked for, so a longer result is cut off there.
  Observable<std::vector<Model::User>> Find(const QString& username) override {
    return Api::Instance().UsersWithoutTeam(username, "true", 1, kMostUsers);
  }

  void OnInvite(qint64 inviteeId) override {
    Invite(Api::Instance().TeamsCreateInvitation(inviteeId), App::T("team_invite_send_popup_title", "Info"),
           App::T("team_invite_send_popup_text", "Request is sent"));
  }
};

}  // namespace Scripts::Teams
