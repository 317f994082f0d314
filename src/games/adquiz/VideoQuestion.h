#pragma once

#include "backend/model/AdQuiz.h"
#include "backend/rest/Observable.h"
#include "games/common/AnswerList.h"
#include "games/common/BearCircle.h"
#include "shell/ui/Screen.h"

// What the question of an ad quiz and that of the demo share: fetching it, showing it and sending one answer at a time.
class VideoQuestion : public Screen {
  Q_OBJECT
  QML_SCREEN
  // The reward at stake, as a sentence.
  VIEW_STATE(QString, CountText)
  VIEW_STATE(QString, QuestionText)
  // The question is settled and its outcome is shown.
  VIEW_STATE(bool, HasResult)
  VIEW_PART(RowModel, Answers)
  VIEW_PART(Scripts::BearCircle, Bear)

 public:
  using AdQuiz = Scripts::Model::AdQuiz;
  using AdQuizQuestion = Scripts::Model::AdQuizQuestion;
  using AdQuizParticipation = Scripts::Model::AdQuizParticipation;

  Q_INVOKABLE void OnAnswerClick(int index);

  AnswerList Answers;
  Scripts::BearCircle Bear;

 protected:
  explicit VideoQuestion(const QString& view) : Screen(view, Look::Page) {}

  // Opens without a question yet.
  void Begin(int reward);
  void Fetch(const Observable<AdQuizQuestion>& call);
  virtual void RenderItems(const AdQuizQuestion& question);
  // Closes, and drops the call on its way.
  void End();

  // An answer is on its way, or the question is settled.
  bool IsLocked() const { return _isAnswering || HasResult; }

  virtual Observable<AdQuizParticipation> Answer(qint64 answerId) const = 0;
  virtual void OnVerdict(const AdQuizParticipation& participation) = 0;
  virtual void OnNoQuestion() = 0;

 private:
  Subscription _request;
  bool _isAnswering = false;
};
