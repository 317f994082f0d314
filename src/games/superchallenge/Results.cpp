/*
 * Shows the awards and times of a challenge. Open fetches the first page itself, and OnFirstPage
 * then closes the question and either gives a notice, if nobody is listed, or fills the list and
 * shows the screen. List gets Fetch as its source of pages, Sift to take out the user's awarded
 * row, and Present to turn a participant into the map that the view reads.
 */
#include "games/superchallenge/Results.h"

#include "backend/api/Api.h"
#include "backend/signin/UserDataManager.h"
#include "games/superchallenge/Question.h"
#include "platform/Device.h"
#include "shell/app/App.h"
#include "shell/device/RateApp.h"
#include "shell/home/Home.h"
#include "shell/media/SoundManager.h"
#include "shell/ui/Popup.h"

namespace Scripts::SuperChallenges {
namespace {

// Open and List share this size through Fetch, so page 2 begins where the first page ended.
constexpr int kPageSize = 40;

// False while the user's own data is not loaded, and for a participant without a user.
bool IsMe(const Model::SuperChallengeParticipant& participant) {
  const auto& me = UserDataManager::Instance().Me();
  return me && participant.User && participant.User->Id == me->Id;
}

// With an award of 0 the user is no winner, and their row stays in the list, marked as mine.
bool IsMyAward(const Model::SuperChallengeParticipant& participant) {
  return IsMe(participant) && participant.Award > 0;
}

}  // namespace

Results::Results()
    : Screen("SuperChallenge/ResultsView", Look::Page, Layer::Game),
      List([this](int page) { return Fetch(page); },
           [this](const Model::SuperChallengeParticipant& participant, int) { return Present(participant); }) {
  // A winner sees their own result in the win view.
  List.Sift = [](Participants& participants, int) { std::erase_if(participants, IsMyAward); };
}

Observable<Results::Participants> Results::Fetch(int page) const {
  return Api::Instance().SuperChallengeParticipants(_superChallenge.Id, page, kPageSize);
}

void Results::Open(const Model::SuperChallenge& challenge) {
  // Hide and not Close, which would also reload the challenge and might ask for a rating.
  Hide();
  List.Clear();
  // Reset here because ShowOwnAward only ever sets it to true.
  Winner = false;
  _superChallenge = challenge;
  _awake = Device::Instance().KeepAwake();
  _request = Fetch(1).Subscribe([this](const Participants& participants) { OnFirstPage(participants); },
                                [this](const Failure& failure) {
                                  // The question stays on screen until the reply, and has to be
                                  // closed on failure as well as on success.
                                  Question::Instance().Close();
                                  _awake.Dispose();
                                  Api::ErrorPopup(failure);
                                });
}

void Results::OnFirstPage(const Participants& participants) {
  Question::Instance().Close();
  if (participants.empty()) {
    // The screen was never shown on this path, and Close returns early when it is not open, so the
    // device is allowed to sleep here.
    _awake.Dispose();
    Popup::Instance().Notice(
        {.Key = "super_ch_popup_no_results",
         .Title = App::T("super_ch_popup_no_results_title", "Info"),
         .Text = App::T("super_ch_popup_no_results_text", "Nema dobitnika u ovom kvizu, više sreće u narednom!"),
         .Status = PopupStatus::Info,
         .OneActionButton = [] { Homes::Home::Instance().GetSuperChallenge(); }},
        this);
    return;
  }
  ShowOwnAward(participants);
  List.Init(participants);
  Show();
  SoundManager::Instance().PlaySoundSFX(SOUND_NAME::Achievements);
}

void Results::ShowOwnAward(const Participants& firstPage) {
  // Searches the page as it was fetched, since the list sifts out this very row.
  const auto mine = std::ranges::find_if(firstPage, IsMyAward);
  if (mine == firstPage.end()) return;
  WinAward = App::ToEngineeringNotation(mine->Award, true);
  WinTime = Question::StopWatchFormat(mine->AnswerTimeSpan(), _superChallenge.AnswerTimeRounding);
  Winner = true;
}

QVariantMap Results::Present(const Model::SuperChallengeParticipant& participant) const {
  // A participant without a user is shown with an empty name and avatar.
  const Model::User user = participant.User.value_or(Model::User());
  const QString time = Question::StopWatchFormat(participant.AnswerTimeSpan(), _superChallenge.AnswerTimeRounding);
  // An AnswerTime of 0 is shown as a dash, not as a time of zero.
  return {{"username", user.Username},           {"avatarUrl", user.AvatarUrl},
          {"mine", IsMe(participant)},           {"award", App::ToEngineeringNotation(participant.Award, true)},
          {"awarded", participant.Award > 0},    {"time", participant.AnswerTime > 0 ? time : "-"},
          {"correct", participant.AnswerCorrect}};
}

void Results::Close() {
  if (!IsOpen) return;
  Hide();
  List.Clear();
  _awake.Dispose();
  Homes::Home::Instance().GetSuperChallenge();
  // Winner still holds the outcome, as nothing but Open clears it.
  if (Winner) RateApp::Instance().Open(RateApp::Type::Diamonds);
}

}  // namespace Scripts::SuperChallenges
