#pragma once

#include "backend/model/Social.h"
#include "shell/ui/PagedList.h"
#include "shell/ui/Screen.h"

namespace Scripts::Teams {

// What a RankListItem shows.
QVariantMap PresentRank(const Model::TeamRank& rank, int index = 0);

// The overall ranking of the teams.
class RankList : public Screen {
  Q_OBJECT
  QML_SCREEN
  VIEW_PART(RowModel, List)

 public:
  RankList();

  void Open() { Show(); }

  PagedList<Model::TeamRank> List;

 private:
  void OnShown() override { List.Init(); }
};

}  // namespace Scripts::Teams
