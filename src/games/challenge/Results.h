#pragma once

#include "backend/model/Challenge.h"
#include "platform/Service.h"
#include "shell/ui/Screen.h"

namespace Scripts::Challenges {

// The outcome of one challenge from the user's side.
class Results : public Screen, public Service<Results> {
  Q_OBJECT
  QML_SCREEN
  // As Duel names it.
  VIEW_STATE(QString, Outcome)
  VIEW_STATE(QString, QuestionText)
  // Each as a side of a Duel presents itself.
  VIEW_STATE(QVariantMap, Mine)
  VIEW_STATE(QVariantMap, Opponent)
  VIEW_STATE(bool, ShowsBalances)

 public:
  Results();

  void Open(const Model::Challenge& challenge);
  void Open(qint64 challengeId);

 private:
  void OnHidden() override;
};

}  // namespace Scripts::Challenges
