#pragma once

#include "backend/model/Quiz.h"
#include "platform/Service.h"
#include "shell/ui/PagedList.h"
#include "shell/ui/Screen.h"

namespace Scripts::TriviaQuizzes {

// The winners of the quiz that has just ended.
class QuizResults : public Screen, public Service<QuizResults> {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(bool, IsWinner)
  VIEW_STATE(QString, WinAward)
  VIEW_STATE(bool, HasList)
  VIEW_PART(RowModel, List)

 public:
  QuizResults();

  // Opens once the winners have come, if there are any.
  void Show();
  void Close() override;

  // Without the user.
  PagedList<Model::TriviaQuizWinner> List;

 private:
  void Render(const std::vector<Model::TriviaQuizWinner>& winners);

  Subscription _request;
  Subscription _awake;
};

}  // namespace Scripts::TriviaQuizzes
