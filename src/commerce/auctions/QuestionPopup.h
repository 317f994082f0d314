#pragma once

#include "backend/api/Api.h"
#include "games/common/AnswerList.h"
#include "games/common/BearCircle.h"
#include "games/common/Stopwatch.h"
#include "shell/ui/Countdown.h"
#include "shell/ui/Screen.h"

namespace Scripts::Auctions {

// The one timed question between the winner of a lowest-unique auction and the prize.
class QuestionPopup : public Screen, public Service<QuestionPopup> {
  Q_OBJECT
  QML_NAMED_ELEMENT(AuctionQuestionPopup)
  QML_UNCREATABLE("Owned by C++")
  VIEW_STATE(QString, QuestionText)
  VIEW_STATE(QString, TimerText)
  // The share of the time that is left.
  VIEW_STATE(double, TimerFill)
  VIEW_STATE(bool, TimerIsRed)
  VIEW_PART(RowModel, Answers)
  VIEW_PART(Scripts::BearCircle, Bear)

 public:
  using OnComplete = std::function<void(bool success)>;

  QuestionPopup() : Screen("Auctions/QuestionPopupView", Look::Page, Layer::Game) {}

  // onComplete is not told when the answer's request fails: the outcome is then unknown.
  void Open(const Model::Auction& auction, OnComplete onComplete);
  // Unlike IsOpen, also while the question is being fetched.
  bool IsUnderWay() const { return _locked || IsOpen; }
  Q_INVOKABLE void OnAnswerClick(int index);
  void Close() override;

  AnswerList Answers;
  BearCircle Bear;

 private:
  void SetData(const Model::AuctionQuestionnaire& questionnaire);
  void SetTimer(Duration timeout);
  void ShowTimeLeft(Duration left, Duration timeout);
  void ShowResult(qint64 answerId, bool correct);
  void Complete(bool success);

  qint64 _auctionId = 0;
  bool _locked = false;
  OnComplete _onComplete;
  Stopwatch _stopwatch;
  Countdown _updateTimer;
  // The request under way, or the pause on the result.
  Subscription _step;
  Subscription _awake;
};

}  // namespace Scripts::Auctions
