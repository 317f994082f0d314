#pragma once

#include "shell/ui/InfoPage.h"
#include "social/family/CreateInvitationPopup.h"
#include "social/family/InvitationsList.h"
#include "social/family/SettingsPopup.h"
#include "social/family/TransactionPopup.h"
#include "social/family/TransactionsList.h"

namespace Scripts::Family {

// The family's page: its members, and the tabs that the user's role has. Every update of the user rebuilds it.
class FamilyManager : public Screen {
  Q_OBJECT
  QML_SCREEN

 public:
  enum class Section { MembersTab, ReceivedInvitationsTab, SentInvitationsTab, TransferTab };
  Q_ENUM(Section)

  VIEW_STATE(bool, HasFamily)
  VIEW_STATE(bool, MayInvite)
  // Known to be below the limit of members.
  VIEW_STATE(bool, HasRoom)
  VIEW_STATE(Section, ActiveTab)
  // Null on the members tab.
  VIEW_STATE(Screen*, Content)
  VIEW_PART(RowModel, Members)

 public:
  FamilyManager();

  void Open() { Show(); }

  Q_INVOKABLE void Select(Section tab);
  Q_INVOKABLE void Invite_OnClick();
  Q_INVOKABLE void Info_OnClick() { InfoPopup.Open(); }
  Q_INVOKABLE void OpenSettings(int index);
  Q_INVOKABLE void OpenTransaction(int index);

  Rows<Model::User> Members;
  ReceivedInvitationsList Received;
  SentInvitationsList Sent;
  TransactionsList Transactions;
  Family::CreateInvitationPopup CreateInvitation;
  Family::SettingsPopup MemberSettings;
  Auctions::TransactionPopup Transfer;
  InfoPage InfoPopup{"family_info", "family"};

 private:
  void OnShown() override { Init(); }
  void OnHidden() override;
  void Init();
  void LoadMembers();
  QVariantMap PresentMember(const Model::User& user) const;

  Model::User _me;
  Subscription _membersRequest;
};

}  // namespace Scripts::Family
