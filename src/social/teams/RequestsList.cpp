/*
 * Fills the list of join requests page by page for one team, and sends the owner's decision on a
 * row before dropping that row and reloading the user.
 */
#include "social/teams/RequestsList.h"

#include "backend/signin/UserDataManager.h"
#include "social/teams/MyTeam.h"

namespace Scripts::Teams {

namespace {

QVariantMap PresentRequest(const Model::TeamRequest& request, int) {
  const Model::User applicant = request.Applicant.value_or(Model::User{.Username = "-"});
  return {{"username", applicant.Username}, {"avatarUrl", applicant.AvatarUrl}};
}

}  // namespace

RequestsList::RequestsList()
    : PagedList([this](int page) { return Api::Instance().TeamsRequests(_teamId, page, kPageSize); }, PresentRequest) {}

void RequestsList::Set(qint64 teamId) {
  _teamId = teamId;
  Init();
}

void RequestsList::Decide(int index, Observable<QString> (Api::*decision)(qint64)) {
  const auto* request = At(index);
  if (request == nullptr) return;
  // The id is copied because rows may shift or vanish before the answer comes, so removal goes by
  // id, not by index.
  _call.Send((Api::Instance().*decision)(request->Id), [this, id = request->Id] {
    RemoveIf([id](const Model::TeamRequest& held) { return held.Id == id; });
    UserDataManager::Instance().LoadMe();
  });
}

}  // namespace Scripts::Teams
