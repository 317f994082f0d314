/*
 * Declares a page with one list, filled by a request that starts on opening and is dropped when
 * the page hides.
 */
#pragma once

#include "backend/model/Challenge.h"
#include "platform/Subscription.h"
#include "shell/ui/Rows.h"
#include "shell/ui/Screen.h"

namespace Scripts::Challenges {

// The user's finished challenges.
class History : public Screen {
  Q_OBJECT
  QML_SCREEN
  VIEW_PART(RowModel, List)

 public:
  History();

  void Open();

  Rows<Model::Challenge> List;

 private:
  void OnHidden() override { _request.Dispose(); }

  Subscription _request;
};

}  // namespace Scripts::Challenges
