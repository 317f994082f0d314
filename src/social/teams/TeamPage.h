/*
 * Declares the team page, its view state and the lists and popups it owns. The click handlers pass
 * on to these parts, while the private methods decide what is loaded. Two fields keep repeated
 * renders from repeating requests: the id of the listed team and the flag for the competition
 * periods.
 */
#pragma once

#include "shell/ui/InfoPage.h"
#include "social/teams/CreatePopup.h"
#include "social/teams/CreateRequestPopup.h"
#include "social/teams/CreateUserInvitationPopup.h"
#include "social/teams/MemberSettingsPopup.h"
#include "social/teams/MembersList.h"
#include "social/teams/MessagesPopup.h"
#include "social/teams/MyInvitationPopup.h"
#include "social/teams/RankingsPopup.h"
#include "social/teams/RequestsList.h"

namespace Scripts::Teams {

// The user's team, or the ways to get into one. It owns the screens that open from it.
class TeamPage : public Screen {
  Q_OBJECT
  QML_SCREEN

 public:
  // Render picks the role anew each time: NoTeam without a team, otherwise Owner or Member.
  enum class Role { NoTeam, Member, Owner };
  Q_ENUM(Role)

  VIEW_STATE(Role, MyRole)
  VIEW_STATE(QString, TeamName)
  VIEW_STATE(int, MemberCount)
  VIEW_STATE(bool, HasRoom)
  VIEW_STATE(QString, RankPoints)
  VIEW_STATE(QString, SeasonPoints)
  VIEW_STATE(bool, HasSeasons)
  VIEW_STATE(QString, GameweekInfo)
  VIEW_STATE(bool, ShowsRequests)
  VIEW_PART(RowModel, Members)
  VIEW_PART(RowModel, Requests)
  VIEW_PART(Scripts::Teams::MyInvitationPopup, InvitationPopup)

 public:
  TeamPage();

  Q_INVOKABLE void Create_OnClick() { Creation.Open(); }
  Q_INVOKABLE void Search_OnClick() { TeamSearch.Open(); }
  Q_INVOKABLE void Invitations_OnClick() { InvitationPopup.Open(); }
  Q_INVOKABLE void Info_OnClick() { InfoPopup.Open(); }
  Q_INVOKABLE void Rankings_OnClick() { Rankings.Open(); }
  Q_INVOKABLE void Chat_OnClick() { Chat.Open(); }
  Q_INVOKABLE void AddMembers_OnClick() { UserInvitation.Open(); }
  Q_INVOKABLE void OpenMySettings();
  // Choosing the tab that is already shown does nothing, so it is no way to reload the list.
  Q_INVOKABLE void SelectTab(bool requests);
  // The index is a row of Members; a row that is gone or has no user opens nothing.
  Q_INVOKABLE void OpenOptions_OnClick(int index);
  Q_INVOKABLE void AwardLimitReachInfo_OnClick(int index) const { Members.AwardLimitReachInfo_OnClick(index); }
  Q_INVOKABLE void Approval_OnClick(int index) { Requests.OnApprovalRequest(index); }
  Q_INVOKABLE void Deny_OnClick(int index) { Requests.OnDenyRequest(index); }

  MembersList Members;
  RequestsList Requests;
  CreatePopup Creation;
  CreateRequestPopup TeamSearch;
  MyInvitationPopup InvitationPopup;
  CreateUserInvitationPopup UserInvitation;
  MemberSettingsPopup MemberSettings;
  MessagesPopup Chat;
  RankingsPopup Rankings;
  InfoPage InfoPopup{"team_info", "team"};

 private:
  void OnShown() override;
  // Forgetting the team makes the next render after reopening load the list again, even for the
  // same team.
  void OnHidden() override { _listedTeamId.reset(); }
  void Render();
  void LoadTab();
  void LoadCompetitionPeriods();
  void RenderPeriods(const Model::CompetitionPeriods& periods);

  // The team whose members or requests are listed.
  std::optional<qint64> _listedTeamId;
  // Set while the periods are on their way, and for good once they have come.
  bool _hasAskedForPeriods = false;
};

}  // namespace Scripts::Teams
