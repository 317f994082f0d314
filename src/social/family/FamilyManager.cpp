/*
 * Keeps the family page in step with the signed-in user. While the page is open, an update of the
 * user runs Init, which copies the user to _me, derives the rights from the role, returns to the
 * members tab and calls LoadMembers. Rows are presented against _me, so it has to be set before
 * they load.
 */
#include "social/family/FamilyManager.h"

#include "backend/signin/UserDataManager.h"
#include "shell/app/App.h"

namespace Scripts::Family {

using Model::FamilyRole;

FamilyManager::FamilyManager()
    : Screen("Family/FamilyManagerView", Look::Page),
      Members([this](const Model::User& user, int) { return PresentMember(user); }) {
  WhileOpen(UserDataManager::Instance(), &UserDataManager::OnUpdate, &FamilyManager::Init);
}

void FamilyManager::OnHidden() {
  _membersRequest.Dispose();
  // Left on, the flag would make Init take the dropped request for a load under way and skip its
  // own.
  Members.IsLoading = false;
  for (Screen* above : std::array<Screen*, 4>{&CreateInvitation, &MemberSettings, &Transfer, &InfoPopup})
    above->Close();
}

void FamilyManager::Init() {
  const auto& me = UserDataManager::Instance().Me();
  // A load that is under way serves this update too, unless the role has changed.
  if (!me || (Members.IsLoading && me->FamilyRole == _me.FamilyRole)) return;
  _me = *me;
  HasFamily = _me.FamilyRole != FamilyRole::Null;
  // A user without a family may invite too; LoadMembers then counts 0 members, which is below any
  // positive limit.
  MayInvite = _me.FamilyRole != FamilyRole::MEMBER;
  Select(Section::MembersTab);
  LoadMembers();
}

void FamilyManager::LoadMembers() {
  const auto render = [this](const std::vector<Model::User>& members) {
    Members.Set(members);
    HasRoom = Members.Count < App::Instance().ApiConfig().FamilyMemberMaxCount;
  };
  _membersRequest.Dispose();
  if (!HasFamily) return render({});

  Members.Clear();
  // Has to follow Clear, which turns the flag off.
  Members.IsLoading = true;
  // Blocks Invite_OnClick until the count is known; after a failure it stays off.
  HasRoom = false;
  _membersRequest = Api::Instance().FamilyMembers().Subscribe(render, [this](const Failure& failure) {
    Members.IsLoading = false;
    Api::ErrorPopup(failure);
  });
}

QVariantMap FamilyManager::PresentMember(const Model::User& user) const {
  const bool mine = user.Id == _me.Id;
  return {{"name", "family_member_" + QString::number(user.Id)},
          {"username", user.Username},
          {"avatarUrl", user.AvatarUrl},
          {"manager", user.FamilyRole == FamilyRole::MANAGER},
          {"mine", mine},
          {"options", mine || _me.FamilyRole == FamilyRole::MANAGER}};
}

void FamilyManager::Select(Section tab) {
  if (tab == ActiveTab) return;
  if (Content != nullptr) Content->SetShown(false);
  ActiveTab = tab;
  Content = std::array<Screen*, 4>{nullptr, &Received, &Sent, &Transactions}.at(static_cast<size_t>(tab));
  if (Content != nullptr) Content->SetShown(true);
}

void FamilyManager::Invite_OnClick() {
  if (MayInvite && HasRoom) CreateInvitation.Open();
}

void FamilyManager::OpenSettings(int index) {
  const auto* member = Members.At(index);
  if (member == nullptr) return;
  // The comparison is captured as a value, since the pointer to the row may not outlive a reload
  // of the list.
  MemberSettings.Open(*member, [this, mine = member->Id == _me.Id] {
    // Only Init refreshes _me, so a change to the user's own record reloads the user rather than
    // the list.
    if (mine) return UserDataManager::Instance().LoadMe();
    if (IsOpen) LoadMembers();
  });
}

void FamilyManager::OpenTransaction(int index) {
  if (const auto* member = Members.At(index)) Transfer.Open(*member);
}

}  // namespace Scripts::Family
