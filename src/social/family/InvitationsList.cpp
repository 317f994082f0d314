/*
 * Shows family invitations in pages and answers them by row. The two concrete tabs differ in what
 * they pass to the shared constructor: the Api call that fetches a page, and the member that holds
 * the other party. Their answers go through Answer, which lets one call run at a time per tab and
 * runs the follow-up on success alone.
 */
#include "social/family/InvitationsList.h"

#include "backend/signin/UserDataManager.h"

namespace Scripts::Family {

using Model::FamilyInvitation;

constexpr int kInvitationsPerPage = 50;

InvitationsList::InvitationsList(const QString& view, Fetch fetch, Party party)
    : Screen(view, Look::Embedded),
      List([fetch](int page) { return (Api::Instance().*fetch)(page, kInvitationsPerPage); },
           [party](const FamilyInvitation& invitation, int) {
             // An invitation without this party still gets a row, filled from a default User.
             const auto user = (invitation.*party).value_or(Model::User());
             return QVariantMap{{"name", "invitation_" + QString::number(invitation.Id)},
                                {"username", user.Username},
                                {"avatarUrl", user.AvatarUrl}};
           }) {}

void InvitationsList::Answer(int index, Operation operation, const Action& onDone) {
  const auto* invitation = List.At(index);
  if (_locked || invitation == nullptr) return;
  _locked = true;
  Send((Api::Instance().*operation)(invitation->Id), this,
       [this, onDone] {
         // The lock is released on both outcomes, or the tab would ignore every later answer.
         _locked = false;
         onDone();
       },
       [this](const Failure& failure) {
         _locked = false;
         Api::ErrorPopup(failure);
       });
}

void InvitationsList::Reload() { List.LoadData(1); }

ReceivedInvitationsList::ReceivedInvitationsList()
    : InvitationsList("Family/ReceivedInvitationsListView", &Api::FamilyReceivedInvitations,
                      &FamilyInvitation::Manager) {}

void ReceivedInvitationsList::OnAccept(int index) {
  // Loads the user instead of this list, because an update of the user rebuilds the whole family
  // page.
  Answer(index, &Api::FamilyAcceptInvitations, [] { UserDataManager::Instance().LoadMe(); });
}

void ReceivedInvitationsList::OnDeny(int index) {
  Answer(index, &Api::FamilyDenyInvitations, [this] { Reload(); });
}

SentInvitationsList::SentInvitationsList()
    : InvitationsList("Family/SentInvitationsListView", &Api::FamilySentInvitations, &FamilyInvitation::Invitee) {}

void SentInvitationsList::OnCancel(int index) {
  Answer(index, &Api::FamilyRemoveSentInvitations, [this] { Reload(); });
}

}  // namespace Scripts::Family
