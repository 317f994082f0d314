#pragma once

#include "shell/ui/PagedList.h"
#include "shell/ui/Screen.h"
#include "social/common/BusyCall.h"

namespace Scripts::Teams {

// The invitations that teams have sent to the user.
class MyInvitationPopup : public Screen {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(bool, HasInvitations)
  VIEW_PART(RowModel, List)

 public:
  MyInvitationPopup();

  // Finds out HasInvitations, and keeps the first page for the next Open.
  void LoadMyInvitations();
  void Open();
  Q_INVOKABLE void Accept_OnClick(int index);
  Q_INVOKABLE void Deny_OnClick(int index);

  PagedList<Model::TeamInvitation> List;

 private:
  void OnHidden() override;
  void Accept(qint64 invitationId);

  std::vector<Model::TeamInvitation> _firstPageData;
  bool _invLoading = false;
  Social::BusyCall _call;
};

}  // namespace Scripts::Teams
