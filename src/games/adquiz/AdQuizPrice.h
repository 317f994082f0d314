#pragma once

#include "backend/model/AdQuiz.h"
#include "backend/rest/Error.h"
#include "games/adquiz/SpinWheel.h"
#include "shell/ui/Screen.h"

// Stages the prize that the server has drawn for the coming quiz, as a wheel to spin or as a jackpot.
class AdQuizPrice : public Screen, public Service<AdQuizPrice> {
  Q_OBJECT
  QML_SCREEN

 public:
  using Profit = Scripts::Model::AdQuizParticipationUserProfit;

  enum class Step { Waiting, Ready, Spinning, Stopped, Jackpot };
  Q_ENUM(Step)

  VIEW_STATE(Step, Shown)
  VIEW_STATE(QString, ProfitText)
  VIEW_STATE(QString, JackpotInfoText)
  // Empty without a giveaway.
  VIEW_STATE(QString, GiveawayInfo)
  VIEW_PART(SpinWheel, Wheel)

 public:
  AdQuizPrice();

  void Open();
  void Close() override;

  Q_INVOKABLE void Spin_OnClick();
  Q_INVOKABLE void Close_OnClick();

  SpinWheel Wheel;

 signals:
  // The quiz may start, with this prize or else with its own reward.
  void OnFinishEvent(const std::optional<Scripts::Model::AdQuizParticipationUserProfit>& profit);

 private:
  void OnPrize(const Profit& profit);
  void OnNoPrize(const Failure& failure);
  void FinishAfter(Duration wait);

  Profit _data;
  Subscription _request;
  // Outlasts Close: a jackpot that the user has dismissed still starts its quiz.
  Subscription _wait;
};
