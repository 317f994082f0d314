/*
 * Marks two answers with the same calls in a different order and checks what each call leaves
 * behind.
 */
#include "backend/model/Quiz.h"
#include "games/common/AnswerList.h"
#include "support/Testing.h"

TEST(AnswerList, APercentageKeepsTheColourOfTheResultKnownWhenItCame) {
  AnswerList answers;
  answers.SetData<Scripts::Model::TriviaQuizQuestionAnswer>({{.Id = 7}, {.Id = 9}});
  // The percentage comes before the result, so its colour stays NONE; setting the result then also
  // clears the selection.
  answers.Mark(7, [](QuizAnswerItem& item) {
    item.SetSelected();
    item.SetPercent(12.5);
    item.SetCorrect(true);
  });
  answers.Mark(9, [](QuizAnswerItem& item) {
    item.SetCorrect(false);
    item.ResetStyle();
    item.SetPercent(13.5);
  });
  answers.Mark(8, [](QuizAnswerItem&) { ADD_FAILURE() << "an answer of another question"; });

  // 12.5 becomes 12 and 13.5 becomes 14: halves go to the even number.
  EXPECT_EQ(answers.At(0)->PercentText, "12%");
  EXPECT_EQ(answers.At(0)->PercentColor, QuizAnswerItem::Status::NONE);
  EXPECT_FALSE(answers.At(0)->Selected);
  EXPECT_EQ(answers.At(1)->PercentText, "14%");
  EXPECT_EQ(answers.At(1)->PercentColor, QuizAnswerItem::Status::INCORRECT);
  EXPECT_EQ(answers.At(1)->Mark, QuizAnswerItem::Status::NONE);
}
