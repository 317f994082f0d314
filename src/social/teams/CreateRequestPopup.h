#pragma once

#include "shell/ui/Rows.h"
#include "shell/ui/Screen.h"
#include "social/common/BusyCall.h"

namespace Scripts::Teams {

// Finds teams that have room, and asks to join one.
class CreateRequestPopup : public Screen {
  Q_OBJECT
  QML_SCREEN
  VIEW_INPUT(QString, SearchInput)
  VIEW_PART(RowModel, List)

 public:
  CreateRequestPopup();

  void Open();
  Q_INVOKABLE void Search();
  Q_INVOKABLE void OnTeamSelect(int index);

  Rows<Model::Team> List;

 private:
  void OnHidden() override { SearchInput = QString(); }
  void SendRequest(qint64 teamId);

  Social::BusyCall _call;
};

}  // namespace Scripts::Teams
