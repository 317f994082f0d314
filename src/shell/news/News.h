#pragma once

#include "backend/model/Social.h"
#include "platform/Service.h"
#include "shell/ui/Rows.h"
#include "shell/ui/Screen.h"

// The service's news as an accordion with one row open at a time.
class News : public Screen, public Service<News> {
  Q_OBJECT
  QML_SCREEN
  VIEW_PART(RowModel, List)
  // -1 while every row is closed.
  VIEW_STATE(int, ExpandedRow)

 public:
  News();

  // Expands the item with that id; with 0 the rows stay as they were.
  void Open(qint64 expendId = 0);
  Q_INVOKABLE void Item_OnClick(int row);

  Rows<Scripts::Model::News> List;

 private:
  void RenderList(const std::vector<Scripts::Model::News>& news, qint64 expendId);
};
