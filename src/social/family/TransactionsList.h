#pragma once

#include "backend/model/Social.h"
#include "shell/ui/PagedList.h"
#include "shell/ui/Screen.h"

namespace Scripts::Family {

// The tab of the diamonds that the user has sent and received.
class TransactionsList : public Screen {
  Q_OBJECT
  QML_SCREEN
  VIEW_PART(RowModel, List)

 public:
  TransactionsList();

  PagedList<Model::FamilyTransaction> List;

 private:
  void OnShown() override { List.Init(); }
};

}  // namespace Scripts::Family
