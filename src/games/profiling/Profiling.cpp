// Entering and leaving the survey, and the user's consent. ProfilingQuestions.cpp has the questions.
#include "games/profiling/Profiling.h"

#include "backend/signin/UserDataManager.h"
#include "platform/Preferences.h"
#include "shell/app/App.h"
#include "shell/ui/Popup.h"

namespace {

using Model::UserProfilingStatus;

// The stored 1 means the modal still appears and 0 that the user ticked it away. A device with no
// stored value reads as 1, so a new user gets the modal.
constexpr auto kInfoModalKey = "ProfilingInfoModal";

bool ShowsInfoModal() { return Preferences::Instance().GetInt(kInfoModalKey, 1) == 1; }

// Works on a copy, so _userSettings goes on holding what the server last stored until a store call
// succeeds.
Model::UserSettings WithOptOut(Model::UserSettings settings, bool optOut) {
  settings.SurveyOptOut = settings.SegmentationOptOut = optOut;
  return settings;
}

}  // namespace

Profiling::Profiling(ProfilingGdprPopup& consent, StoreSettings storeSettings)
    : Screen("Profiling/ProfilingView", Look::Page, Layer::Game),
      _consent(consent),
      _storeSettings(std::move(storeSettings)) {}

void Profiling::Open(const Model::AdQuiz& video, const Model::AdQuizParticipation& answerData) {
  // Comes first because it also creates the _pending object that the Send below takes as its
  // context.
  DropPendingWork();
  _videoId = video.Id;
  _answerData = answerData;
  _userSettings = {};
  _totalEarned = 0;
  State = Step::Waiting;
  Show();
  Send(
      Api::Instance().GetMySettings(), _pending.get(),
      [this](const Model::UserSettings& settings) { OnSettings(settings); },
      [this](const Failure& failure) {
        // AdQuizLeft goes out on failure too, so the quiz screen below is released whichever way
        // this call ends.
        Api::ErrorPopup(failure);
        emit AdQuizLeft();
        Hide();
      });
}

void Profiling::OnSettings(const Model::UserSettings& settings) {
  emit AdQuizLeft();
  _userSettings = settings;
  // Skipping the modal also skips the consent question here. Close asks for it instead.
  if (!ShowsInfoModal()) return NextQuestion();
  // Only the reward of the source that comes first is named: with a sponsor's question worth 50
  // and a user question worth 20, the text is 50.
  InfoModalTokensText = QString::number(_answerData.AdSurveyQuestionAvailable ? _answerData.AdSurveyUserProfit
                                                                              : _answerData.UserSegmentationUserProfit);
  StopInfoModalToggle = false;
  State = Step::InfoModal;
}

void Profiling::StoreInfoModalChoice() const {
  Preferences::Instance().Set(kInfoModalKey, StopInfoModalToggle ? 0 : 1);
}

void Profiling::StartInfoModal_OnClick() {
  // Once NextQuestion has moved the state on, another press must not fetch a second question.
  if (State != Step::InfoModal) return;
  StoreInfoModalChoice();
  _userSettings.UserProfilingStatus == UserProfilingStatus::ACCEPTED ? NextQuestion() : AskForConsent();
}

void Profiling::CloseInfoModal_OnClick() {
  // Stored before Close, which reads it again: if the toggle was just ticked and the consent is
  // still PENDING, Close asks for the consent at once.
  StoreInfoModalChoice();
  Close();
}

void Profiling::AskForConsent() {
  _consent.Open([this](bool agree) { GDPR_Action(agree); });
}

// The answer counts only once the server has stored it.
void Profiling::GDPR_Action(bool agree) {
  // Refusing opts out of both kinds of question, and agreeing clears both flags.
  auto answered = WithOptOut(_userSettings, !agree);
  answered.UserProfilingStatus = agree ? UserProfilingStatus::ACCEPTED : UserProfilingStatus::REJECTED;
  _storeSettings(answered, [this, agree](const Model::UserSettings& stored) {
    _userSettings = stored;
    // _userSettings is already REJECTED here, so Close does not ask again. If the popup was opened
    // by Close itself, the screen is hidden and this does nothing.
    if (!agree) return Close();
    // An answer given after the screen was closed is stored but must not start the survey again.
    if (IsOpen && State == Step::InfoModal) NextQuestion();
  });
}

void Profiling::ShowStopModal_OnClick() {
  Popup::Instance().Confirm({.Key = "survey_stop",
                             .Title = App::T("survey_stop_btn"),
                             .Text = App::T("survey_stop_question"),
                             .TopButtonText = App::T("survey_stop_confirm"),
                             .BottomButtonText = App::T("base_btn_cancel"),
                             .Status = PopupStatus::Warning,
                             .TopActionButton = [this] { StopSurvey_OnClick(); }},
                            this);
}

void Profiling::StopSurvey_OnClick() {
  // Sets the two opt-out flags and leaves the consent status as it was. The notice's button then
  // leads to ShowResults, so tokens earned before stopping are still shown.
  _storeSettings(WithOptOut(_userSettings, true), [this](const Model::UserSettings& stored) {
    _userSettings = stored;
    Popup::Instance().Notice({.Key = "survey_stop_success",
                              .Title = App::T("survey_stop_modal_title", "INFO"),
                              .Text = App::T("survey_stop_modal_text",
                                             "Ankete vam se više neće prikazivati\n\n"
                                             "Možete ih ponovo aktivirati u podešavanjimana vašem profilu"),
                              .OneActionButton = [this] { ShowResults(); }},
                             this);
  });
}

void Profiling::Close() {
  if (!IsOpen) return;
  DropPendingWork();
  Hide();
  UserDataManager::Instance().LoadMe();
  // Without the info modal there was no earlier moment to ask.
  if (!ShowsInfoModal() && _userSettings.UserProfilingStatus == UserProfilingStatus::PENDING) AskForConsent();
}

void Profiling::DropPendingWork() {
  // Destroying the old object cuts off the callbacks bound to it, so a late reply cannot change a
  // closed or restarted survey.
  _pending = std::make_unique<QObject>();
  CollectingTokens.Stop(false);
}
