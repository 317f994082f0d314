/*
 * Plays one timed question. Open fills the screen, and Begin starts the clocks once the picture
 * has settled, taking Shown from Reading through Preview to Answerable. A tap goes through
 * OnAnswerClick to SendAnswer, and the server's reply leads to Correct or Incorrect, or back to
 * Answerable on failure. Open and Close both use Clear, which drops the picture, stage timer and
 * request of the question before.
 */
#include "games/superchallenge/Question.h"

#include <QRandomGenerator>

#include "backend/api/Api.h"
#include "backend/signin/UserDataManager.h"
#include "platform/Device.h"
#include "shell/app/App.h"

namespace Scripts::SuperChallenges {
namespace {

int DigitsOf(Model::SuperChallengeAnswerTimeRounding rounding) {
  using enum Model::SuperChallengeAnswerTimeRounding;
  // A rounding not named here gets two digits.
  return rounding == TITHES ? 1 : rounding == THOUSANDTHS ? 3 : rounding == TEN_THOUSANDTHS ? 4 : 2;
}

}  // namespace

Question::Question() : Screen("SuperChallenge/QuestionView", Look::Page, Layer::Game) {}

QString Question::StopWatchFormat(Duration time, Model::SuperChallengeAnswerTimeRounding rounding) {
  return FormatAnswerTime(time, DigitsOf(rounding));
}

void Question::Open(const Model::TriviaQuizQuestion& data, const Model::SuperChallenge& challenge) {
  // A repeated event must not start the clock again for someone who has read the question.
  if (Locked() || (_questionId == data.Id && _superChallenge.Id == challenge.Id)) return;
  _questionId = data.Id;
  _superChallenge = challenge;
  emit Opening();
  _awake = Device::Instance().KeepAwake();

  Clear();
  auto answers = data.Answers;
  std::ranges::shuffle(answers, *QRandomGenerator::global());
  Answers.SetData(answers);
  Answers.EditAll([](QuizAnswerItem& item) { item.SetBg(false); });
  QuestionText = data.Text;
  Show();
  // The timeout is captured by value, because data may be gone when the picture arrives.
  Image.Load(data.ImageUrl, [this, timeout = data.Timeout] { Begin(timeout); });
}

// _questionId is kept, so a repeated event does not reopen a question that has been closed.
void Question::Close() {
  Hide();
  Clear();
  _awake.Dispose();
  UserDataManager::Instance().LoadMe();
}

void Question::Clear() {
  Shown = Stage::Loading;
  _canAnswer = false;
  CanLeave = false;
  QuestionText = QString();
  ChallengeTimerText = QString();
  ClickPreventText = QString();
  Answers.Clear();
  Timer.Reset();
  Image.Clear();
  _scTimer.Stop();
  _nextStage.Dispose();
  _request.Dispose();
}

void Question::Begin(Duration timeout) {
  Shown = Stage::Reading;
  SetCountdownTimer(timeout);
  Timer.Start(timeout, DigitsOf(_superChallenge.AnswerTimeRounding), [this] {
    // Without this, a stage still waiting would replace TimeUp and open the answers after the end.
    _nextStage.Dispose();
    Shown = Stage::TimeUp;
  });

  // Both stages count from the start, so that the answers open at the same reading for everyone.
  Clock& clock = Clock::Instance();
  // A late first timer is made up for by the second: with 5 s of reading and a 2 s offset, a
  // preview that comes at 5.3 s waits only 1.7 s more, and the answers open at 7 s.
  const Duration opensAt = clock.Monotonic() + _superChallenge.QuestionDuration + _superChallenge.AnswerOffset;
  _nextStage = clock.After(_superChallenge.QuestionDuration, [this, &clock, opensAt] {
    Shown = Stage::Preview;
    _nextStage = clock.After(opensAt - clock.Monotonic(), [this] {
      Answers.EditAll([](QuizAnswerItem& item) { item.SetBg(true); });
      _canAnswer = true;
      Shown = Stage::Answerable;
    });
  });
}

void Question::SetCountdownTimer(Duration timeout) {
  // Counted in whole steps: a tick that comes a little late would otherwise skip a number.
  const auto stepDown = [left = timeout]() mutable { return std::exchange(left, left - 1s); };
  // stepDown returns the value before lowering it, so a timeout of 3 s is read as 3, 2, 1, 0.
  _scTimer.Start(
      stepDown,
      [this](Duration left) {
        const QString seconds = QString::number(std::max<qint64>(left / 1s, 0)) + 's';
        ChallengeTimerText = App::T("super_ch_question_time", "", {{"time", seconds}});
      },
      [this] { CanLeave = true; });
}

void Question::OnAnswerClick(int index) {
  // A tap before the answers open, or while the block text shows, counts as a prevented one and
  // never reaches the answer.
  if (!_canAnswer || !ClickPreventText.value().isEmpty()) return PreventedClickArea_OnClick();
  const QuizAnswerItem* item = Answers.At(index);
  // Timer.Stop comes after all the checks, so a refused tap leaves the clock running.
  if (Shown == Stage::Answerable && item != nullptr && !Timer.IsOver()) SendAnswer(item->Id, Timer.Stop());
}

void Question::SendAnswer(qint64 answerId, Duration time) {
  Shown = Stage::Sent;
  Answers.Mark(answerId, &QuizAnswerItem::SetClicked);
  const auto accepted = [this, answerId](const Model::SuperChallengeParticipation& participation) {
    // A reply without a verdict only marks the choice. Shown stays Sent, which keeps the question
    // locked.
    if (!participation.Answer) return Answers.Mark(answerId, &QuizAnswerItem::SetSelected);
    Answers.MarkCorrect(answerId, participation.Answer->Correct);
    Shown = participation.Answer->Correct ? Stage::Correct : Stage::Incorrect;
  };
  // The clock stays stopped, so the next press sends the same time.
  const auto failed = [this, answerId](const Failure& failure) {
    Api::ErrorPopup(failure);
    Shown = Stage::Answerable;
    Answers.Mark(answerId, &QuizAnswerItem::ResetStyle);
  };
  // The time goes out in whole microseconds: 2.5 s is sent as 2500000.
  const auto call = Api::Instance().SuperChallengeAnswer(_superChallenge.Id, answerId, time / 1us);
  _request = WithLoader(call).Subscribe(accepted, failed);
}

void Question::PreventedClickArea_OnClick() {
  // A tap that does not trip the guard has no visible effect.
  if (!_guard.Trips(NetworkTime::UtcNow())) return;
  ClickPreventText =
      App::T(_canAnswer ? "super_ch_question_prevented_answer_text" : "super_ch_question_prevented_text");
  _block = Clock::Instance().After(_superChallenge.CheatingBlockDuration, [this] { ClickPreventText = QString(); });
}

}  // namespace Scripts::SuperChallenges
