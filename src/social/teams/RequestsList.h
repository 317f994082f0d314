/*
 * Holds one team's join requests, where approving and denying share one path that differs only in
 * the Api method passed to it.
 */
#pragma once

#include "shell/ui/PagedList.h"
#include "social/common/BusyCall.h"

namespace Scripts::Teams {

// The requests to join the owner's team.
class RequestsList : public PagedList<Model::TeamRequest> {
 public:
  RequestsList();

  void Set(qint64 teamId);
  void OnApprovalRequest(int index) { Decide(index, &Api::TeamsApproveRequest); }
  void OnDenyRequest(int index) { Decide(index, &Api::TeamsDenyRequest); }

 private:
  void Decide(int index, Observable<QString> (Api::*decision)(qint64));

  // The page loader reads this, so Set stores it before Init.
  qint64 _teamId = 0;
  Social::BusyCall _call;
};

}  // namespace Scripts::Teams
