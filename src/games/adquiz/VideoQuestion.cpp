/*
 * Holds the steps that the question screens share: Begin resets the screen, Fetch brings the
 * question, and OnAnswerClick sends the choice. The derived class supplies Answer and OnVerdict.
 * Question and answer requests use the same _request, so dropping it covers both.
 */
#include "games/adquiz/VideoQuestion.h"

#include "backend/api/Api.h"
#include "shell/app/App.h"
#include "shell/media/SoundManager.h"

void VideoQuestion::Begin(int reward) {
  // Drops a request from an earlier question, whose late reply could otherwise fill this one.
  _request.Dispose();
  _isAnswering = false;
  HasResult = false;
  CountText = App::T("video_question_title", "", {{"count", App::ToEngineeringNotation(reward, true)}});
  QuestionText = "...";
  Answers.Clear();
  Show();
}

void VideoQuestion::Fetch(const Observable<AdQuizQuestion>& call) {
  _request = call.Subscribe([this](const AdQuizQuestion& question) { RenderItems(question); },
                            [this](const Failure& failure) {
                              // The derived class leaves the question before the failure is shown.
                              OnNoQuestion();
                              ShowFailure(failure);
                            });
}

void VideoQuestion::RenderItems(const AdQuizQuestion& question) {
  QuestionText = question.Text;
  SoundManager::Instance().PlaySoundBackGround(SOUND_NAME::BG_Questions);
  Answers.SetData(question.Answers);
  Bear.Question(false);
}

void VideoQuestion::End() {
  _request.Dispose();
  // A dropped request runs no callback, so the flag is cleared here.
  _isAnswering = false;
  Bear.Stop();
  Hide();
}

void VideoQuestion::OnAnswerClick(int index) {
  const QuizAnswerItem* answer = Answers.At(index);
  if (!IsOpen || IsLocked() || answer == nullptr) return;
  // The callbacks find the item again by its id and do not keep the pointer into the list.
  const qint64 id = answer->Id;
  _isAnswering = true;
  Answers.Mark(id, &QuizAnswerItem::SetClicked);
  _request = Answer(id).Subscribe(
      [this, id](const AdQuizParticipation& participation) {
        _isAnswering = false;
        Answers.MarkCorrect(id, participation.Status == Scripts::Model::AdQuizParticipationStatus::CORRECT_ANSWER);
        OnVerdict(participation);
      },
      [this, id](const Failure& failure) {
        _isAnswering = false;
        // Takes the click mark off, so the user can choose afresh after a failed request.
        Answers.Mark(id, [](QuizAnswerItem& item) { item.Clicked = false; });
        ShowFailure(failure);
      });
}
