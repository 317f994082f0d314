#pragma once

#include "backend/model/Challenge.h"
#include "backend/model/Quiz.h"

namespace Scripts::Homes {

// The screens of the live quiz, which the hub feeds while the user takes part.
class ILiveQuiz {
 public:
  virtual ~ILiveQuiz() = default;

  virtual qint64 InitializedQuiz() const = 0;
  virtual bool Follow() const = 0;

  virtual void Init(const Model::TriviaQuiz& quiz) = 0;
  virtual void SetQuestion(const Model::TriviaQuizQuestionSelection& selection) = 0;
  virtual void SetAnswer(const Model::TriviaQuizQuestionAnswer& answer) = 0;
  virtual void SetAnswersStats(const Model::AnswerStats& stats) = 0;
  virtual void OnInterlude(const Model::TriviaQuizInterlude& data) = 0;
  virtual void OnIntro(const Model::TriviaQuizQuestionIntro& data) = 0;
  virtual void OnOutro(const Model::TriviaQuizQuestionOutro& data) = 0;
  // Closes the text between questions and shows the results.
  virtual void ShowResults() = 0;
};

// The screens of the super challenge, which the hub feeds once the user has applied.
class ILiveSuperChallenge {
 public:
  virtual ~ILiveSuperChallenge() = default;

  virtual void OpenInterlude(const Model::SuperChallengeInterlude& interlude) = 0;
  // Both close the interlude first.
  virtual void OpenQuestion(const Model::TriviaQuizQuestion& question) = 0;
  virtual void OpenResults(const Model::SuperChallenge& superChallenge) = 0;
};

}  // namespace Scripts::Homes
