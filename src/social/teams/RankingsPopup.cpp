/*
 * Shows team rankings for a chosen gameweek or season. Each tab first loads its recent periods,
 * RenderPeriods selects the first of them, and that selection starts the list of ranks. FetchRanks
 * reads the selected period at each call, so the list must not start before a period is selected.
 */
#include "social/teams/RankingsPopup.h"

#include "shell/app/App.h"
#include "social/teams/MyTeam.h"

namespace Scripts::Teams {

constexpr int kRecentPeriods = 12;
// A user's team ranked 7 or lower gets a row of its own through MyRank, while one ranked 6 or
// higher does not.
constexpr int kLastRankInSight = 6;

RankingsPopup::RankingsPopup()
    : Screen("Teams/RankingsPopupView", Look::Page), List([this](int page) { return FetchRanks(page); }, PresentRank) {}

void RankingsPopup::OnShown() {
  HasSeasons = App::Instance().ApiConfig().SeasonEnabled;
  // Called directly and not through SetTab, which would do nothing if this tab were still active
  // from the last time.
  LoadPeriods(LoadType::GAMEWEEK);
}

void RankingsPopup::Clear() {
  // Disposed first, so that a late answer for the former tab cannot add its periods to the emptied
  // ones.
  _periodsRequest.Dispose();
  _periodIds.clear();
  Periods = QStringList();
  SelectedPeriod = -1;
  NoDataText = QString();
  MyRank = QVariantMap();
  List.Clear();
}

void RankingsPopup::SetTab(LoadType tab) {
  if (tab != ActiveTab) LoadPeriods(tab);
}

void RankingsPopup::LoadPeriods(LoadType tab) {
  Clear();
  ActiveTab = tab;
  List.IsLoading = true;
  const auto call =
      IsSeason() ? Api::Instance().Seasons(1, kRecentPeriods) : Api::Instance().Gameweeks(1, kRecentPeriods);
  _periodsRequest =
      call.Subscribe([this](const std::vector<Model::CompetitionPeriod>& periods) { RenderPeriods(periods); },
                     [this](const Failure&) { List.IsLoading = false; });
}

void RankingsPopup::RenderPeriods(const std::vector<Model::CompetitionPeriod>& periods) {
  const QString format = "dd.MM.yyyy HH:mm";
  QStringList texts;
  for (const auto& period : periods) {
    // The ids and the texts are filled in the same order, so one index serves both.
    _periodIds.push_back(period.Id);
    texts += FormatLocal(period.StartDate, format) + " - " + FormatLocal(period.EndDate, format);
  }
  Periods = texts;
  // Cleared before the selection below. Without periods nothing is selected and no list starts, so
  // the mark would otherwise stay on.
  List.IsLoading = false;
  if (periods.empty()) NoDataText = IsSeason() ? App::T("team_rank_no_data_season") : App::T("team_rank_no_data");
  DropDown_OnChange(0);
}

void RankingsPopup::DropDown_OnChange(int index) {
  // This also covers the call with 0 when there are no periods.
  if (index < 0 || index >= std::ssize(_periodIds)) return;
  SelectedPeriod = index;
  // The rank belongs to the former period, and the new one may bring none to replace it.
  MyRank = QVariantMap();
  List.Init();
}

Observable<std::vector<Model::TeamRank>> RankingsPopup::FetchRanks(int page) {
  // Both methods take the same arguments, so only the choice of the method depends on the tab.
  const auto operation = IsSeason() ? &Api::TeamsSeasonRankings : &Api::TeamsGameweekRankings;
  // With SelectedPeriod at -1 this would throw, and DropDown_OnChange prevents that by checking
  // the index before it starts the list.
  return (Api::Instance().*operation)(_periodIds.at(SelectedPeriod), page, kPageSize)
      .Map([this](const Model::TeamRanking& ranking) {
        if (ranking.UserTeamRank && ranking.UserTeamRank->Rank > kLastRankInSight)
          MyRank = PresentRank(*ranking.UserTeamRank);
        return ranking.AllTeamRanks;
      });
}

}  // namespace Scripts::Teams
