/*
 * Runs the survey as a loop. NextQuestion picks a source and fetches from it, SetQuestionData
 * shows the question, a tap or the send button leads to SendAnswer, and the collected reward calls
 * NextQuestion again. The two flags in _answerData choose the source, and the sponsor's flag also
 * chooses which call takes the answer. When both are false, ShowResults shows the total, or closes
 * the screen if nothing was earned.
 */
#include "backend/rest/StringUtils.h"
#include "games/profiling/Profiling.h"
#include "shell/app/App.h"

void Profiling::NextQuestion() {
  DropPendingWork();
  State = Step::Waiting;
  // This flag stays true from question to question and falls only when the server answers 404.
  if (_answerData.AdSurveyQuestionAvailable) {
    Send(
        Api::Instance().GetAdSurveyQuestion(_videoId), _pending.get(),
        [this](const Model::AdSurveyQuestion& question) { SetQuestionData(question); }, OnNoMoreQuestions([this] {
          _answerData.AdSurveyQuestionAvailable = false;
          NextQuestion();
        }));
  } else if (_answerData.UserSegmentationQuestionAvailable) {
    Send(
        Api::Instance().GetUserSegmentationQuestion(), _pending.get(),
        [this](const Model::UserSegmentationQuestion& question) {
          // Cleared on arrival, so the round after this answer goes to the results. A failed fetch
          // leaves it set, and NextQuestion can then try again.
          _answerData.UserSegmentationQuestionAvailable = false;
          SetQuestionData(question);
        },
        OnNoMoreQuestions([this] { ShowResults(); }));
  } else {
    ShowResults();
  }
}

FailureHandler Profiling::OnNoMoreQuestions(const Action& goOn) {
  return [this, goOn](const Failure& failure) {
    if (failure.StatusCode() == 404) return goOn();
    State = Step::Stalled;
    Api::ErrorPopup(failure);
  };
}

void Profiling::SetQuestionData(const Model::IProfilingQuestion& question) {
  _question = question;
  _locked = false;
  Multiselectable = question.Multiselectable;
  Answers.SetData(question.Answers);
  SetSelection({});
  QuestionText = question.Text;
  AwardText = App::ToEngineeringNotation(question.UserProfit, true);
  State = Step::Question;
}

// A sponsor's question takes one answer, whatever it says.
bool Profiling::PicksSeveral() const { return Multiselectable && !_answerData.AdSurveyQuestionAvailable; }

void Profiling::SetSelection(const QList<qint64>& selected) {
  _selected = selected;
  // Stays false for a single choice, which is sent by the tap itself.
  CanSend = PicksSeveral() && !selected.isEmpty();
  Answers.EditAll([this](QuizAnswerItem& item) { item.Selected = _selected.contains(item.Id); });
}

void Profiling::OnAnswerClick(int index) {
  const auto* answer = Answers.At(index);
  if (_locked || answer == nullptr) return;
  const qint64 id = answer->Id;
  auto selected = PicksSeveral() ? _selected : QList<qint64>();
  // A tap toggles when several are allowed: with 3 and 5 chosen, tapping 3 leaves 5, and tapping 7
  // then gives 5, 7. For a single choice the list starts empty, so the tap always selects.
  if (!selected.removeOne(id)) selected.append(id);
  SetSelection(selected);
  if (_answerData.AdSurveyQuestionAvailable) {
    SendAnswer(Api::Instance().SetAdSurveyQuestionAnswer(_question.Id, id));
  } else if (!PicksSeveral()) {
    SendSegmentatioAnswrs_OnClick();
  }
}

void Profiling::SendSegmentatioAnswrs_OnClick() {
  if (_locked || _selected.isEmpty()) return;
  QStringList ids;
  for (const qint64 id : std::as_const(_selected)) ids.append(QString::number(id));
  SendAnswer(Api::Instance().SetUserSegmentationQuestionAnswer(_question.Id, StringUtils::Join(",", ids)));
}

void Profiling::SendAnswer(const Observable<QString>& call) {
  // Stays locked after success, while the reward is collected, until SetQuestionData shows the
  // next question. Otherwise another tap could send a second answer to this one.
  _locked = true;
  Send(
      call, _pending.get(),
      [this] {
        _totalEarned += _question.UserProfit;
        CollectingTokens.CollectItem(_question.UserProfit, 0s, [this] { NextQuestion(); });
      },
      [this](const Failure& failure) {
        _locked = false;
        // A multiple choice is kept for another try with the send button. A single choice is
        // cleared, since the next tap sends it anew.
        if (!PicksSeveral()) SetSelection({});
        Api::ErrorPopup(failure);
      });
}

void Profiling::ShowResults() {
  if (_totalEarned <= 0) return Close();
  DropPendingWork();
  TotalEarnedText = App::ToEngineeringNotation(static_cast<double>(_totalEarned), true);
  State = Step::Results;
}
