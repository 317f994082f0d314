/*
 * Supplies the user search page with the family's requests and texts; the search flow, the limit
 * of one call at a time and the closing after success come from UserSearch.
 */
#pragma once

#include "shell/app/App.h"
#include "social/common/UserSearch.h"

namespace Scripts::Family {

// Finds a user without a family and invites them.
class CreateInvitationPopup final : public Social::UserSearch {
 public:
  CreateInvitationPopup() : UserSearch("family") {}

  // Hides the two-argument Open of the base, hence the qualified call below.
  void Open() {
    // Read at each opening, so the text shows the limit configured at that time.
    const QString limit = QString::number(App::Instance().ApiConfig().FamilyMemberMaxCount);
    UserSearch::Open(App::T("family_invitation_popup_title"),
                     App::T("family_invitation_popup_desc", "", {{"count", limit}}));
  }

 private:
  Observable<std::vector<Model::User>> Find(const QString& username) override {
    return Api::Instance().UsersWithoutFamily(username, "true", 1, kMostUsers);
  }

  void OnInvite(qint64 inviteeId) override {
    Invite(Api::Instance().FamilyCreateInvitation(inviteeId), App::T("info", "Info"),
           App::T("family_invitation_popup_send", "Request is sent"));
  }
};

}  // namespace Scripts::Family
