/*
 * Shows the overall ranking of the teams, loaded page by page and started anew whenever the screen
 * is shown. PresentRank also draws the rows of RankingsPopup.
 */
#include "social/teams/RankList.h"

#include "shell/app/App.h"
#include "social/teams/MyTeam.h"

namespace Scripts::Teams {

// Rank 2 gives the place "2." and medal 2, while rank 4 gives "4." and medal 0. Without a team the
// row shows "-" and is not marked as the user's.
QVariantMap PresentRank(const Model::TeamRank& rank, int) {
  const auto* mine = MyTeam();
  return {{"place", QString::number(rank.Rank) + '.'},
          {"medal", rank.Rank <= 3 ? rank.Rank : 0},
          {"teamName", rank.Team ? rank.Team->Name : "-"},
          {"users", rank.Team ? QString::number(rank.Team->MemberCount) : "-"},
          {"points", App::NFI.Whole(rank.Points)},
          {"isMine", rank.Team && mine != nullptr && rank.Team->Id == mine->Id}};
}

RankList::RankList()
    : Screen("Teams/RankListView", Look::Page),
      List(
          [](int page) {
            return Api::Instance().TeamsRankings(page, kPageSize).Map(&Model::TeamRanking::AllTeamRanks);
          },
          PresentRank) {}

}  // namespace Scripts::Teams
