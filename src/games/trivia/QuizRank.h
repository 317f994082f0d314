#pragma once

#include "games/trivia/QuizRankTab.h"
#include "platform/Service.h"
#include "shell/ui/Screen.h"

namespace Scripts::TriviaQuizzes {

// The rankings of this week and of all time.
class QuizRank : public Screen, public Service<QuizRank> {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(bool, IsWeek)
  // Off once this week has turned out to have no players.
  VIEW_STATE(bool, HasWeek)
  VIEW_PART(Scripts::TriviaQuizzes::QuizRankTab, Week)
  VIEW_PART(Scripts::TriviaQuizzes::QuizRankTab, AllTime)

 public:
  QuizRank();

  void Open();
  Q_INVOKABLE void Tab_OnClick(bool week);

  QuizRankTab Week{QuizRankTab::LoadType::WEEK};
  QuizRankTab AllTime{QuizRankTab::LoadType::ALLTIME};

 private:
  void OnHidden() override;
  void Select(bool week);
};

}  // namespace Scripts::TriviaQuizzes
