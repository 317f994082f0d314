/*
 * Answers questions about the signed-in user's team from the user's data, and holds the popup and
 * row helpers that the team screens share.
 */
#include "social/teams/MyTeam.h"

#include "backend/signin/UserDataManager.h"
#include "shell/app/App.h"
#include "shell/text/RichText.h"

namespace Scripts::Teams {

const Model::Team* MyTeam() {
  // Taken by reference, as the returned pointer leads into this object and would dangle if it led
  // into a local copy.
  const auto& me = UserDataManager::Instance().Me();
  return me && me->Team ? &*me->Team : nullptr;
}

bool IsOwner() {
  const auto& me = UserDataManager::Instance().Me();
  return me && me->TeamRole == Model::TeamRoleType::OWNER;
}

bool IsMe(const std::optional<Model::User>& user) {
  const auto& me = UserDataManager::Instance().Me();
  // Two missing users do not match: without a signed-in user or a given one the answer is false.
  return me && user && me->Id == user->Id;
}

TextParams NameParam(const QString& teamName) { return {{"name", RichText::Escape(teamName)}}; }

void ConfirmTeamChoice(PopupObj question, const QObject* owner) {
  // These two fields are overwritten, so a caller's own values for them have no effect.
  question.BottomButtonText = App::T("base_btn_cancel", "Odustani");
  question.Status = PopupStatus::Warning;
  Popup::Instance().Confirm(std::move(question), owner);
}

QVariantMap PresentTeam(const Model::Team& team, int) {
  return {{"name", QString("team-%1").arg(team.Id)}, {"teamName", team.Name}, {"users", team.MemberCount}};
}

}  // namespace Scripts::Teams
