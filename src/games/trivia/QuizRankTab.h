#pragma once

#include "backend/model/Quiz.h"
#include "shell/ui/PagedList.h"

namespace Scripts::TriviaQuizzes {

// The ranking of one period: the podium, the places after it and the user's own.
class QuizRankTab : public QObject {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(bool, MyRank)
  VIEW_STATE(QString, MyRankText)
  VIEW_STATE(QString, MyAwardText)
  VIEW_PART(RowModel, TopPlaces)
  VIEW_PART(RowModel, List)

 public:
  enum class LoadType { WEEK, ALLTIME };

  explicit QuizRankTab(LoadType type);

  // What is shown stays until the first page comes.
  void LoadData();
  // Drops the first page or the user's place on its way.
  void Cancel() { _request.Dispose(); }

  Rows<Model::TriviaQuizRank> TopPlaces;
  PagedList<Model::TriviaQuizRank> List;

 signals:
  void Loaded(bool hasPlayers);

 private:
  Observable<std::vector<Model::TriviaQuizRank>> Page(int page) const;
  void Render(const std::vector<Model::TriviaQuizRank>& ranks);
  void LoadMyRank();

  LoadType _type;
  Subscription _request;
};

}  // namespace Scripts::TriviaQuizzes
