/*
 * Turns answer records into values for the view and changes single answers by id. Result keeps
 * what is known about an answer, while Mark is what the view shows, so the marks can be taken off
 * without losing the result.
 */
#include "games/common/AnswerList.h"

#include "shell/text/Formats.h"

namespace {

QVariantMap PresentAnswer(const QuizAnswerItem& item, int) {
  return {{"name", "answer_" + QString::number(item.Id)},
          {"text", item.Text},
          {"active", item.Active},
          {"clicked", item.Clicked},
          {"selected", item.Selected},
          {"correct", item.Mark == QuizAnswerItem::Status::CORRECT},
          {"incorrect", item.Mark == QuizAnswerItem::Status::INCORRECT},
          {"percent", item.PercentText},
          {"percentColor", static_cast<int>(item.PercentColor)}};
}

}  // namespace

void QuizAnswerItem::SetCorrect(bool isCorrect) {
  // This must come first: it also sets Mark to NONE and would wipe out the new mark.
  ResetStyle();
  Result = Mark = isCorrect ? Status::CORRECT : Status::INCORRECT;
}

void QuizAnswerItem::ResetStyle() {
  Clicked = Selected = false;
  Mark = Status::NONE;
}

void QuizAnswerItem::SetPercent(double val) {
  PercentText = QString::number(RoundHalfEven(val)) + "%";
  // Taken from Result and not from Mark, so the colour is right even after ResetStyle.
  PercentColor = Result;
}

AnswerList::AnswerList() : Rows(PresentAnswer) {}

void AnswerList::Mark(qint64 answerId, const std::function<void(QuizAnswerItem&)>& change) {
  // For an unknown id the search ends at the end of the list, so the index equals the size, 4 for
  // four answers. Edit has to leave such an index alone.
  Edit(static_cast<int>(std::ranges::find(Records(), answerId, &QuizAnswerItem::Id) - Records().begin()), change);
}

void AnswerList::MarkCorrect(qint64 answerId, bool isCorrect) {
  Mark(answerId, [isCorrect](QuizAnswerItem& item) { item.SetCorrect(isCorrect); });
}
