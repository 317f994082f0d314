#pragma once

#include "backend/api/Api.h"
#include "shell/ui/PagedList.h"
#include "shell/ui/Screen.h"

namespace Scripts::Family {

// A tab of invitations, each shown by its other party.
class InvitationsList : public Screen {
  Q_OBJECT
  QML_SCREEN
  VIEW_PART(RowModel, List)

 public:
  PagedList<Model::FamilyInvitation> List;

 protected:
  using Fetch = Observable<std::vector<Model::FamilyInvitation>> (Api::*)(int page, int count);
  using Party = std::optional<Model::User> Model::FamilyInvitation::*;
  using Operation = Observable<QString> (Api::*)(qint64 invitationId);

  InvitationsList(const QString& view, Fetch fetch, Party party);

  // One at a time: a second answer to the same invitation could only fail.
  void Answer(int index, Operation operation, const Action& onDone);
  void Reload();

 private:
  void OnShown() override { List.Init(); }

  bool _locked = false;
};

class ReceivedInvitationsList : public Scripts::Family::InvitationsList {
  Q_OBJECT
  QML_SCREEN

 public:
  ReceivedInvitationsList();

  Q_INVOKABLE void OnAccept(int index);
  Q_INVOKABLE void OnDeny(int index);
};

class SentInvitationsList : public Scripts::Family::InvitationsList {
  Q_OBJECT
  QML_SCREEN

 public:
  SentInvitationsList();

  Q_INVOKABLE void OnCancel(int index);
};

}  // namespace Scripts::Family
