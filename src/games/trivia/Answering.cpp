// The half of QuizQuestions that sends the answer and the joker and judges the reveal.
#include "backend/api/Api.h"
#include "games/trivia/QuizQuestions.h"
#include "platform/Clock.h"
#include "shell/media/SoundManager.h"
#include "shell/text/Formats.h"

namespace Scripts::TriviaQuizzes {
namespace {

// How long the marks and the statistics can be read before the result page covers them.
constexpr Duration kResultDelay = 2s;

}  // namespace

// The lock goes on before the request leaves, so a second tap returns early. The answer becomes
// SelectedId once the server accepts it, and both replies end in SettleAnswer.
void QuizQuestions::OnAnswerClick(int index) {
  const QuizAnswerItem* item = Answers.At(index);
  if (item == nullptr || !_round.QuestionId) return;
  Log("OnAnswerClick");
  if (!_canAnswer && !_locked) FollowAnswerInfo = true;
  if (_locked || !_canAnswer) return;

  const qint64 answerId = item->Id;
  _locked = _round.IsAnswerPending = true;
  Answers.Mark(answerId, &QuizAnswerItem::SetClicked);
  const auto onAccepted = [this, answerId](const Model::TriviaQuizParticipationFlow& flow) {
    _round.SelectedId = answerId;
    Answers.Mark(answerId, &QuizAnswerItem::SetSelected);
    OfferJoker(flow);
    SettleAnswer();
  };
  const auto onFailed = [this, answerId](const Failure& failure) {
    // After a failure the player may try again, unless the reveal has come meanwhile. Then
    // CorrectId is set and the question stays locked.
    _locked = _round.CorrectId.has_value();
    Answers.Mark(answerId, &QuizAnswerItem::ResetStyle);
    SettleAnswer();
    Api::ErrorPopup(failure);
  };
  const auto call = Api::Instance().TriviaQuizQuestionAnswer(_initializedQuiz, *_round.QuestionId, answerId);
  _round.Request = call.Subscribe(onAccepted, onFailed);
}

// Does the judging that SetAnswer put off while the reply was pending. If the reveal has not come
// yet, SetAnswer judges later.
void QuizQuestions::SettleAnswer() {
  _round.IsAnswerPending = false;
  Log("OnAnswerClick reply");
  if (_round.CorrectId) Judge();
}

// A reveal for another question, or a second one for this question, is dropped. With no question
// on air QuestionId is empty and equals no id.
void QuizQuestions::SetAnswer(const Model::TriviaQuizQuestionAnswer& answer) {
  if (!answer.Question || answer.Question->Id != _round.QuestionId || _round.CorrectId) return;
  _round.CorrectId = answer.Id;
  // Left running, it would lock the joker.
  Timer.Stop();
  Answers.MarkCorrect(answer.Id, true);
  // A last-moment answer still counts when the reveal overtakes its reply.
  if (!_round.IsAnswerPending) Judge();
  Log("SetAnswer");
}

// Runs with CorrectId set, so an empty SelectedId never compares equal and a timeout counts as
// wrong.
void QuizQuestions::Judge() {
  // A reply after the reveal has called SetSelected or ResetStyle since SetAnswer set this mark,
  // so it is set again.
  Answers.MarkCorrect(_round.CorrectId.value_or(0), true);
  if (_round.SelectedId == _round.CorrectId) {
    _round.ResultPage = Clock::Instance().After(kResultDelay, [this] { ShowCorrect(); });
    return;
  }
  if (_round.SelectedId) Answers.MarkCorrect(*_round.SelectedId, false);
  // A player who was already out sees the marks but no result page. The exchange also puts out the
  // player who has just failed.
  if (!std::exchange(_canAnswer, false)) return;
  _round.ResultPage = Clock::Instance().After(kResultDelay, [this] { ShowIncorrect(); });
  // An accepted answer brought the joker terms with its reply. Without one they have to be asked
  // for.
  if (!_round.SelectedId) GetFlow();
}

void QuizQuestions::ShowCorrect() {
  Bear.Happy(true);
  Shown = Stage::Correct;
  SoundManager::Instance().PlaySoundSFX(SOUND_NAME::Achievements);
}

void QuizQuestions::ShowIncorrect() {
  Bear.Sad(true);
  IncorrectText =
      _round.SelectedId ? Formats::T("quiz_question_incorrect_subtitle") : Formats::T("quiz_question_timeout_subtitle");
  Shown = Stage::Incorrect;
  _locked = false;
  SoundManager::Instance().PlaySoundSFX(SOUND_NAME::Fail);
}

void QuizQuestions::GetFlow() {
  Log("GetFlow");
  const auto call = Api::Instance().TriviaQuizQuestionFlow(_initializedQuiz, _round.QuestionId.value_or(0));
  _round.Request = call.Subscribe(
      [this](const Model::TriviaQuizParticipationFlow& flow) {
        OfferJoker(flow);
        Log("GetFlow reply");
      },
      [this](const Failure&) { Log("GetFlow reply"); });
}

void QuizQuestions::OfferJoker(const Model::TriviaQuizParticipationFlow& flow) {
  JokerOffered = flow.JokerPossible;
  if (!JokerOffered) return;
  // A deadline 5 s ahead withdraws the offer after 5 s. One that passed 2 s ago gives 0 and not a
  // negative delay.
  const Duration left = std::max(flow.JokerApplicationDeadline - NetworkTime::UtcNow(), Duration::zero());
  _round.JokerDeadline = Clock::Instance().After(left, [this] { JokerOffered = false; });
}

void QuizQuestions::Joker_OnClick() {
  Log("Joker_OnClick");
  if (_locked || Shown != Stage::Incorrect || !_round.QuestionId) return;
  _locked = true;
  // Unlike the other calls this one outlives its question: a joker that was paid for counts on the next one.
  const qint64 quizId = _initializedQuiz;
  const qint64 questionId = *_round.QuestionId;
  // On success the lock stays on, so the regained right to answer cannot be used on the lost
  // question. SetQuestion lifts it for the next.
  const auto onAccepted = [this, quizId, questionId] {
    if (_initializedQuiz == quizId) _canAnswer = true;
    FollowAnswerInfo = false;
    if (_round.QuestionId == questionId) {
      JokerOffered = false;
      Next = Sequel::JokerInfo;
    }
    Log("Joker_OnClick reply");
  };
  const auto onFailed = [this, questionId](const Failure& failure) {
    if (_round.QuestionId == questionId) _locked = false;
    Log("Joker_OnClick reply");
    Api::ErrorPopup(failure);
  };
  Send(Api::Instance().TriviaQuizQuestionAnswerJoker(quizId, questionId), this, onAccepted, onFailed);
}

}  // namespace Scripts::TriviaQuizzes
