#pragma once

#include "shell/ui/Rows.h"

// One answer of a question and what is marked on it. It decides nothing: its screen does.
struct QuizAnswerItem {
  enum class Status { NONE, CORRECT, INCORRECT };

  // Sent, and the reply is pending.
  void SetClicked() { Clicked = true; }
  // Accepted by the server, or chosen.
  void SetSelected() { Selected = true; }
  void SetCorrect(bool isCorrect);
  // Takes the frames and marks off, but remembers the result for a later SetPercent.
  void ResetStyle();
  // Whether the answer looks as if it can be chosen.
  void SetBg(bool active) { Active = active; }
  // Keeps the colour of the result known now.
  void SetPercent(double val);

  qint64 Id = 0;
  QString Text;
  bool Active = true;
  bool Clicked = false;
  bool Selected = false;
  Status Result = Status::NONE;
  Status Mark = Status::NONE;
  QString PercentText;
  Status PercentColor = Status::NONE;
};

// The answers of any question screen, drawn by an AnswerGrid. An answer is addressed by its id, so a mark that arrives
// after the question has changed lands nowhere.
class AnswerList : public Rows<QuizAnswerItem> {
 public:
  AnswerList();

  // From any records with an Id and a Text.
  template <class Answer>
  void SetData(const std::vector<Answer>& answers) {
    std::vector<QuizAnswerItem> items;
    items.reserve(answers.size());
    for (const Answer& answer : answers) items.push_back({.Id = answer.Id, .Text = answer.Text});
    if (items.size() != Records().size()) return Set(std::move(items));
    // Filling the buttons that are there is quicker than making new ones.
    EditAll([next = items.begin()](QuizAnswerItem& item) mutable { item = std::move(*next++); });
  }

  void Mark(qint64 answerId, const std::function<void(QuizAnswerItem&)>& change);
  void MarkCorrect(qint64 answerId, bool isCorrect);
};
