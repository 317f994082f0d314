#pragma once

#include "shell/home/Home.h"

namespace Scripts::TriviaQuizzes {

// Tells a view how the hub's current quiz pays its awards. An unknown way is neither of the two.
class QuizTypeChangeUI : public QObject {
  Q_OBJECT
  QML_ELEMENT
  VIEW_STATE(bool, IsStandard)
  VIEW_STATE(bool, IsTransfer)

 public:
  QuizTypeChangeUI() {
    connect(&Homes::Home::Instance(), &Homes::Home::OnQuizUpdate, this, &QuizTypeChangeUI::Apply);
    Apply();
  }

 private:
  void Apply() {
    const auto& quiz = Homes::Home::Instance().CurrentQuiz();
    IsStandard = !quiz || quiz->RewardingType == Model::TriviaQuizRewardingType::STANDARD;
    IsTransfer = quiz && quiz->RewardingType == Model::TriviaQuizRewardingType::TRANSFER;
  }
};

}  // namespace Scripts::TriviaQuizzes
