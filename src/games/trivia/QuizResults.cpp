/*
 * Fetches the winners of the quiz that has ended and shows them, with the user's own award apart
 * from the list. Show hides the page and keeps the device awake until the first winners are in. An
 * empty result gives a notice instead, and a failure an error popup. Close fetches the quiz again
 * and opens RateApp for a winner.
 */
#include "games/trivia/QuizResults.h"

#include "backend/api/Api.h"
#include "games/trivia/Players.h"
#include "games/trivia/QuizQuestions.h"
#include "platform/Device.h"
#include "shell/app/App.h"
#include "shell/device/RateApp.h"
#include "shell/home/Home.h"
#include "shell/media/SoundManager.h"
#include "shell/ui/Popup.h"

namespace Scripts::TriviaQuizzes {

using Winner = Model::TriviaQuizWinner;

QuizResults::QuizResults()
    : Screen("Trivia/QuizResultsView", Look::Page),
      List([](int page) { return Api::Instance().TriviaQuizWinners(page); },
           [](const Winner& winner, int) { return PresentPlayer(winner.User, App::NFI.Whole(winner.Award)); }) {
  List.Sift = [](std::vector<Winner>& winners, int) {
    // The user's award has its own place in WinAward, so the user is left out of the rows.
    std::erase_if(winners, [](const Winner& winner) { return IsMe(winner.User); });
  };
}

void QuizResults::Show() {
  Hide();
  List.Clear();
  IsWinner = false;
  _awake = Device::Instance().KeepAwake();
  _request = Api::Instance().TriviaQuizWinners(1).Subscribe(
      [this](const std::vector<Winner>& winners) {
        // Closed only now, so the questions stay up while the request runs.
        QuizQuestions::Instance().Close();
        Render(winners);
      },
      [this](const Failure& failure) {
        _awake.Dispose();
        QuizQuestions::Instance().Close();
        Api::ErrorPopup(failure);
      });
}

void QuizResults::Render(const std::vector<Winner>& winners) {
  if (winners.empty()) {
    _awake.Dispose();
    Popup::Instance().Notice(
        {.Key = "quiz_no_results",
         .Title = App::T("quiz_no_results_title", "Info"),
         .Text = App::T("quiz_no_results_text", "Nema dobitnika u ovom kvizu, više sreće u narednom!"),
         .Status = PopupStatus::Info,
         .OneActionButton = [] { Homes::Home::Instance().GetQuiz(); }},
        this);
    return;
  }

  const auto mine = std::ranges::find_if(winners, IsMe, &Winner::User);
  IsWinner = mine != winners.end();
  if (IsWinner) WinAward = App::NFI.Whole(mine->Award);
  // If the user is the sole winner, Sift would leave an empty list. With two winners one row
  // remains.
  HasList = !IsWinner || winners.size() > 1;
  if (HasList) List.Init(winners);
  // Qualified, because a plain Show would start the request again.
  Screen::Show();
  SoundManager::Instance().PlaySoundSFX(SOUND_NAME::Achievements);
}

void QuizResults::Close() {
  if (!IsOpen) return;
  Hide();
  List.Clear();
  _awake.Dispose();
  Homes::Home::Instance().GetQuiz();
  if (IsWinner) RateApp::Instance().Open(RateApp::Type::Diamonds);
}

}  // namespace Scripts::TriviaQuizzes
