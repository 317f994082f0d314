/*
 * Shows the user's team, or the no-team state, from the data that UserDataManager holds. OnShown
 * asks for fresh user data and renders at once with what is there; while the page is open, each
 * update runs Render again. Render in turn decides whether the member or request list must be
 * reloaded, so that repeated updates don't refetch it.
 */
#include "social/teams/TeamPage.h"

#include "backend/rest/StringUtils.h"
#include "backend/signin/UserDataManager.h"
#include "shell/media/SoundManager.h"
#include "social/teams/MyTeam.h"

namespace Scripts::Teams {

namespace {

TextParams DateParam(const Model::CompetitionPeriod& period) {
  const QString format = "dd.MM. HH:mm";
  return {{"date", FormatLocal(period.StartDate, format) + " - " + FormatLocal(period.EndDate, format)}};
}

}  // namespace

TeamPage::TeamPage() : Screen("Teams/TeamPageView", Look::Embedded) {
  WhileOpen(UserDataManager::Instance(), &UserDataManager::OnUpdate, &TeamPage::Render);
}

void TeamPage::OnShown() {
  SoundManager::Instance().PlaySoundBackGround(SOUND_NAME::BG_Home);
  UserDataManager::Instance().LoadMe();
  HasSeasons = App::Instance().ApiConfig().SeasonEnabled;
  Render();
}

void TeamPage::Render() {
  const auto* team = MyTeam();
  if (team == nullptr) {
    MyRole = Role::NoTeam;
    _listedTeamId.reset();
    InvitationPopup.LoadMyInvitations();
    return;
  }

  MyRole = IsOwner() ? Role::Owner : Role::Member;
  TeamName = team->Name;
  MemberCount = team->MemberCount;
  HasRoom = team->MemberCount < team->MemberCountLimit;
  RankPoints = App::ToEngineeringNotation(static_cast<double>(team->ActiveGameweekPoints), false);
  SeasonPoints = App::ToEngineeringNotation(static_cast<double>(team->ActiveSeasonPoints), false);
  // An empty optional differs from any id, so the first render after opening loads the list. With
  // 7 held, a team 7 gives false and a team 9 gives true.
  const bool isOtherTeam = std::exchange(_listedTeamId, team->Id) != team->Id;
  // The second condition covers a user who loses ownership while the requests are shown; LoadTab
  // then falls back to the members.
  if (isOtherTeam || (ShowsRequests && !IsOwner())) LoadTab();
  LoadCompetitionPeriods();
}

void TeamPage::SelectTab(bool requests) {
  if (requests == ShowsRequests) return;
  ShowsRequests = requests;
  LoadTab();
}

void TeamPage::LoadTab() {
  if (!_listedTeamId) return;
  ShowsRequests = ShowsRequests && IsOwner();
  ShowsRequests ? Requests.Set(*_listedTeamId) : Members.Init();
}

void TeamPage::LoadCompetitionPeriods() {
  // The flag is set before the request leaves, so renders in the meantime send no second one. A
  // failure clears it, and the next render tries again.
  if (std::exchange(_hasAskedForPeriods, true)) return;
  Send(
      Api::Instance().CompetitionPeriods(), this,
      [this](const Model::CompetitionPeriods& periods) { RenderPeriods(periods); },
      [this](const Failure&) { _hasAskedForPeriods = false; });
}

void TeamPage::RenderPeriods(const Model::CompetitionPeriods& periods) {
  QStringList lines;
  if (periods.ActiveGameweek) lines += App::T("home_team_ref_tab_gameweek", "", DateParam(*periods.ActiveGameweek));
  if (periods.ActiveSeason) lines += App::T("home_team_ref_tab_season", "", DateParam(*periods.ActiveSeason));
  GameweekInfo = lines.isEmpty() ? App::T("home_team_ref_tab_gameweek_empty") : StringUtils::Join("\n", lines);
}

void TeamPage::OpenMySettings() {
  const auto& me = UserDataManager::Instance().Me();
  if (me) MemberSettings.Open(*me, me->TeamRole, [] { UserDataManager::Instance().LoadMe(); });
}

void TeamPage::OpenOptions_OnClick(int index) {
  const auto* member = Members.At(index);
  if (member == nullptr || !member->User) return;
  MemberSettings.Open(*member->User, member->Role, [this] {
    Members.Init();
    // For the member count, and the room that the team now has.
    UserDataManager::Instance().LoadMe();
  });
}

}  // namespace Scripts::Teams
