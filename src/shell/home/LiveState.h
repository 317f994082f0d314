#pragma once

#include "backend/model/AdQuiz.h"
#include "shell/home/LiveScreens.h"
#include "shell/ui/Countdown.h"
#include "shell/ui/Screen.h"

namespace Scripts::Homes {

// The half of the hub that keeps the shared live records, holds their rooms and routes their events.
class LiveState : public Screen {
  Q_OBJECT
  QML_ANONYMOUS
  VIEW_STATE(bool, HasGiveaway)

 public:
  void Feed(ILiveQuiz& screens);
  void Feed(ILiveSuperChallenge& screens);

  const std::optional<Model::TriviaQuiz>& CurrentQuiz() const { return _quiz; }
  const std::optional<Model::SuperChallenge>& SuperChallenge() const { return _superChallenge; }
  const std::optional<Model::Giveaway>& Giveaway() const { return _giveaway; }
  const std::optional<Model::GlobalBudgetInfo>& GlobalBudget() const { return _globalBudget; }

  // A failed fetch clears its record; a 404 does so silently.
  void GetQuiz();
  // `settled` runs once the answer, or the failure, has been taken in.
  void GetSuperChallenge(const std::function<void()>& settled = {});
  void GetGiveaway();
  void GetGlobalBudget();
  void GetQuizLatestQuestion();

  void TriggerOnQuizUpdate() { emit OnQuizUpdate(); }
  bool IsSetQuizEvents() const;

 signals:
  void OnQuizUpdate();
  void OnSuperChallengeUpdate();
  void OnGiveawayUpdate();
  void OnGlobalBudgetUpdate();

 protected:
  explicit LiveState(const QString& view);

  bool IsDisconnected() const { return _diconected; }

 private:
  void SetCurrentQuiz(const std::optional<Model::TriviaQuiz>& quiz);
  void SetSuperChallenge(const std::optional<Model::SuperChallenge>& superChallenge);
  void SetGiveaway(const std::optional<Model::Giveaway>& giveaway);
  void SetGlobalBudget(const std::optional<Model::GlobalBudgetInfo>& budget);
  void OnQuizBroadcast(Model::TriviaQuiz quiz);
  void OnSuperChallengeBroadcast(Model::SuperChallenge superChallenge);

  std::optional<Model::TriviaQuiz> _quiz;
  std::optional<Model::SuperChallenge> _superChallenge;
  std::optional<Model::Giveaway> _giveaway;
  std::optional<Model::GlobalBudgetInfo> _globalBudget;
  Countdown _updateTimer;
  Countdown _superChTimer;
  Countdown _giveawayTimer;
  ILiveQuiz* _quizScreens = nullptr;
  // Outlasts the record: the results come after the server has stopped listing the challenge.
  bool _isSetSuperChEvents = false;
  bool _diconected = false;
};

}  // namespace Scripts::Homes
