/*
 * Runs one question from fetching it to reporting success or failure. Open fetches it, SetData
 * shows it and starts the countdown, and then either OnAnswerClick sends the choice or the
 * countdown runs out. Complete reports to the caller and closes; a failed answer request closes
 * without reporting. _locked is set while the question is fetched and again from the chosen answer
 * until Close.
 */
#include "commerce/auctions/QuestionPopup.h"

#include "backend/model/NetworkTime.h"
#include "platform/Device.h"
#include "shell/media/SoundManager.h"

namespace Scripts::Auctions {
namespace {

constexpr Duration kTimerTick = 100ms;
constexpr Duration kRedBelow = 5s;
constexpr Duration kResultPause = 2s;

}  // namespace

void QuestionPopup::Open(const Model::Auction& auction, OnComplete onComplete) {
  // A second call is dropped together with its callback, so the first caller still gets its
  // result.
  if (IsUnderWay()) return;
  _locked = true;
  _auctionId = auction.Id;
  _onComplete = std::move(onComplete);
  _awake = Device::Instance().KeepAwake();
  _step = WithLoader(Api::Instance().AuctionsQuestionnaire(_auctionId))
              .Subscribe([this](const Model::AuctionQuestionnaire& questionnaire) { SetData(questionnaire); },
                         [this](const Failure& failure) {
                           Complete(false);
                           Api::ErrorPopup(failure);
                         });
}

void QuestionPopup::SetData(const Model::AuctionQuestionnaire& questionnaire) {
  // The page has no way out but an answer.
  if (!questionnaire.Question || questionnaire.Question->Answers.empty()) return Complete(false);
  _locked = false;
  Answers.SetData(questionnaire.Question->Answers);
  QuestionText = questionnaire.Question->Text;
  Bear.Question(true);
  Show();
  SetTimer(questionnaire.Timeout);
}

void QuestionPopup::SetTimer(Duration timeout) {
  _stopwatch.Restart();
  TimerText = QString();
  TimerIsRed = false;
  // Without a time limit no countdown starts, which also keeps ShowTimeLeft from dividing by zero.
  if (timeout <= Duration::zero()) {
    TimerText = "0";
    TimerFill = 0;
    return;
  }
  // The time left is worked out from the clock on each tick, so late ticks do not add up to extra
  // time.
  _updateTimer.Start([timeout, start = NetworkTime::UtcNow()] { return timeout - (NetworkTime::UtcNow() - start); },
                     [this, timeout](Duration left) { ShowTimeLeft(std::max(left, Duration::zero()), timeout); },
                     [this] { Complete(false); }, kTimerTick);
}

void QuestionPopup::ShowTimeLeft(Duration left, Duration timeout) {
  const QString before = TimerText;
  // Rounded up, so 4.3 seconds show as "5" and "0" appears only when nothing is left.
  TimerText = QString::number(std::chrono::ceil<std::chrono::seconds>(left).count());
  TimerFill = TotalSeconds(left) / TotalSeconds(timeout);
  TimerIsRed = left < kRedBelow;
  // Ticks arrive ten times a second, but the sound plays only when the shown number changes: at
  // 4.9 seconds the text is still "5" and silent, and at 4.0 it turns to "4" and sounds.
  if (TimerIsRed && !before.isEmpty() && before != TimerText) SoundManager::Instance().PlaySoundSFX(SOUND_NAME::Timer);
}

void QuestionPopup::OnAnswerClick(int index) {
  const QuizAnswerItem* answer = Answers.At(index);
  if (_locked || answer == nullptr) return;
  _locked = true;
  // Otherwise the time could run out during the request and report a failure for an answer already
  // given.
  _updateTimer.Stop();
  const qint64 answerId = answer->Id;
  const auto call = Api::Instance().AuctionsQuestionnaireAnswer(_auctionId, answerId, _stopwatch.ElapsedMilliseconds());
  Answers.Mark(answerId, &QuizAnswerItem::SetClicked);
  _step = WithLoader(call).Subscribe(
      [this, answerId](const Model::AuctionQuestionnaire& reply) {
        // A reply without an answer counts as wrong.
        ShowResult(answerId, reply.Answer && reply.Answer->Correct);
      },
      [this](const Failure& failure) {
        Api::ErrorPopup(failure);
        Close();
      });
}

void QuestionPopup::ShowResult(qint64 answerId, bool correct) {
  Answers.MarkCorrect(answerId, correct);
  correct ? Bear.Happy(true) : Bear.Sad(true);
  _step = Clock::Instance().After(kResultPause, [this, correct] { Complete(correct); });
}

void QuestionPopup::Complete(bool success) {
  // The callback runs before Close, while IsUnderWay is still true, so an Open from within it
  // would be ignored.
  if (_onComplete) _onComplete(success);
  Close();
}

void QuestionPopup::Close() {
  _locked = false;
  _updateTimer.Stop();
  _step.Dispose();
  _awake.Dispose();
  Hide();
  Answers.Clear();
  QuestionText = QString();
}

}  // namespace Scripts::Auctions
