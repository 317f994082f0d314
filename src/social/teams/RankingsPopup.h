#pragma once

#include "social/teams/RankList.h"

namespace Scripts::Teams {

// The ranking of the teams in one gameweek or one season.
class RankingsPopup : public Screen {
  Q_OBJECT
  QML_SCREEN

 public:
  enum class LoadType { GAMEWEEK, SEASON };
  Q_ENUM(LoadType)

  VIEW_STATE(LoadType, ActiveTab)
  VIEW_STATE(bool, HasSeasons)
  VIEW_STATE(QStringList, Periods)
  VIEW_STATE(int, SelectedPeriod)
  // Empty while there may be a period.
  VIEW_STATE(QString, NoDataText)
  // The row of the user's team when it is too low to be in sight, and otherwise empty.
  VIEW_STATE(QVariantMap, MyRank)
  VIEW_PART(RowModel, List)

 public:
  RankingsPopup();

  void Open() { Show(); }
  Q_INVOKABLE void SetTab_Gameweek() { SetTab(LoadType::GAMEWEEK); }
  Q_INVOKABLE void SetTab_Season() { SetTab(LoadType::SEASON); }
  Q_INVOKABLE void DropDown_OnChange(int index);
  Q_INVOKABLE void Overall_OnClick() { _overall.Open(); }

  PagedList<Model::TeamRank> List;

 private:
  void OnShown() override;
  void OnHidden() override { Clear(); }
  void Clear();
  void SetTab(LoadType tab);
  void LoadPeriods(LoadType tab);
  void RenderPeriods(const std::vector<Model::CompetitionPeriod>& periods);
  Observable<std::vector<Model::TeamRank>> FetchRanks(int page);
  bool IsSeason() const { return ActiveTab.value() == LoadType::SEASON; }

  std::vector<qint64> _periodIds;
  Subscription _periodsRequest;
  RankList _overall;
};

}  // namespace Scripts::Teams
