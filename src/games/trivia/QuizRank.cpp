/*
 * Switches between the two rankings, starting with the week and moving to all time if the week
 * comes back empty.
 */
#include "games/trivia/QuizRank.h"

namespace Scripts::TriviaQuizzes {

QuizRank::QuizRank() : Screen("Trivia/QuizRankView", Look::Page), HasWeek(true) {
  connect(&Week, &QuizRankTab::Loaded, this, [this](bool hasPlayers) {
    HasWeek = hasPlayers;
    if (!hasPlayers) Select(false);
  });
}

void QuizRank::Open() {
  Select(true);
  Show();
}

void QuizRank::Tab_OnClick(bool week) {
  if (week != IsWeek) Select(week);
}

// Cancelling the other tab keeps a late, empty week from loading all time twice.
void QuizRank::Select(bool week) {
  IsWeek = week;
  (week ? AllTime : Week).Cancel();
  (week ? Week : AllTime).LoadData();
}

void QuizRank::OnHidden() {
  for (QuizRankTab* tab : {&Week, &AllTime}) tab->Cancel();
}

}  // namespace Scripts::TriviaQuizzes
