/*
 * Runs the search and the invitation of a page whose requests come from a derived class. Search
 * fills Users through _call, a tap hands the user's Id to OnInvite, and an accepted invitation
 * ends in OnInvited. Both requests share _call, so neither is sent while the other runs.
 */
#include "social/common/UserSearch.h"

#include "shell/ui/Popup.h"

namespace Scripts::Social {
namespace {

QVariantMap PresentUser(const Model::User& user, int) {
  return {{"name", QString("user-%1").arg(user.Id)}, {"username", user.Username}, {"avatarUrl", user.AvatarUrl}};
}

}  // namespace

UserSearch::UserSearch(const QString& picture)
    : Screen("Social/UserSearchView", Look::Page), Picture(picture), Users(PresentUser) {}

void UserSearch::Open(const QString& title, const QString& description) {
  Title = title;
  Description = description;
  ShowsHint = true;
  Users.Clear();
  Show();
}

void UserSearch::Search() {
  const QString username = SearchInput.value().trimmed();
  ShowsHint = username.isEmpty();
  ShowsHint ? Users.Clear() : _call.Fill(Users, Find(username));
}

void UserSearch::Invite_OnClick(int index) {
  if (const auto* user = Users.At(index)) OnInvite(user->Id);
}

void UserSearch::OnInvited(const QString& title, const QString& text) {
  // The notice has no owner and a higher layer, so closing the page leaves it up.
  Popup::Instance().Notice(
      {.Key = "team_invite_send_popup", .Title = title, .Text = text, .Status = PopupStatus::Warning});
  Close();
}

void UserSearch::OnHidden() {
  // Open does not reset the input, so it is emptied here for the next visit.
  SearchInput = QString();
  Users.Clear();
}

}  // namespace Scripts::Social
