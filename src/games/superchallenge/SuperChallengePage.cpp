/*
 * Mirrors Home's current super challenge and lets the user stake on it. OnSuperChallengeUpdate
 * sets what the page shows. It runs on Open, on Home's signal while the page is open, and when the
 * countdown to the start ends. Apply_OnClick asks for confirmation, ApplyForChallenge sends the
 * stake, and _stakedOn keeps the same challenge from being staked on again meanwhile.
 */
#include "games/superchallenge/SuperChallengePage.h"

#include <QPointer>

#include "backend/api/Api.h"
#include "backend/signin/UserDataManager.h"
#include "platform/Device.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/app/App.h"
#include "shell/home/Home.h"
#include "shell/ui/Popup.h"

namespace Scripts::SuperChallenges {

using Homes::Home;

SuperChallengePage::SuperChallengePage() : Screen("SuperChallenge/SuperChallengePageView", Look::Page) {
  WhileOpen(Home::Instance(), &Home::OnSuperChallengeUpdate, &SuperChallengePage::OnSuperChallengeUpdate);
}

void SuperChallengePage::Open(bool load) {
  // Fills the page from the record that Home already has, so that it does not appear with old
  // values while the reload is under way.
  OnSuperChallengeUpdate();
  Show();
  if (load) Home::Instance().GetSuperChallenge();
  _awake = Device::Instance().KeepAwake();
  AnalyticsManager::Event("super_izazov_page");
}

void SuperChallengePage::OnHidden() {
  _awake.Dispose();
  _updateSuperTimer.Stop();
  _infoPopup.Close();
}

void SuperChallengePage::OnSuperChallengeUpdate() {
  const auto& challenge = Home::Instance().SuperChallenge();
  // Stopped before the early returns, or the countdown of an earlier record would go on writing
  // TimerText.
  _updateSuperTimer.Stop();
  UserApplied = challenge && challenge->UserApplied;
  if (!challenge) {
    Shown = State::Wait;
    return;
  }

  IsFull = challenge->ParticipantCount >= challenge->ParticipantLimit;
  Participants = QString("%1/%2").arg(challenge->ParticipantCount).arg(challenge->ParticipantLimit);
  StakeText = App::ToEngineeringNotation(challenge->Stake, true);
  AwardText = App::ToEngineeringNotation(challenge->AwardsBudget, true);

  // Either sign is enough: a start date that has passed counts even if the fetched status has not
  // caught up.
  if (challenge->Status == Model::SuperChallengeStatus::IN_PROGRESS || challenge->StartDate <= NetworkTime::Now()) {
    Shown = State::Start;
    return;
  }
  // The order matters: at 100/100 an applicant sees Applied and anyone else Limit, while at 99/100
  // the others see Apply.
  Shown = UserApplied ? State::Applied : IsFull ? State::Limit : State::Apply;
  // At the end the update runs again, finds the start date reached and switches to Start.
  _updateSuperTimer.Start(
      Countdown::UntilOnServer(challenge->StartDate), [this](Duration left) { TimerText = FormatTimeWithDays(left); },
      [this] { OnSuperChallengeUpdate(); });
}

void SuperChallengePage::Apply_OnClick() {
  const auto& challenge = Home::Instance().SuperChallenge();
  if (!challenge || _stakedOn == challenge->Id) return;
  // The answer holds for the challenge whose stake was named, even if another takes its place meanwhile.
  Popup::Instance().Confirm(
      {.Key = "super_ch_popup_apply",
       .Title = App::T("super_ch_popup_apply_title", "Info"),
       .Text = App::T("super_ch_popup_apply_text",
                      "Želite da se prijavite za Super izazov ulaganjem :stake meda u nagradni fond?",
                      {{"stake", StakeText.value()}}),
       .TopButtonText = App::T("base_btn_yes", "Da"),
       .BottomButtonText = App::T("base_btn_no", "Ne"),
       .Status = PopupStatus::Info,
       .TopActionButton = [this, id = challenge->Id] { ApplyForChallenge(id); }},
      this);
}

void SuperChallengePage::ApplyForChallenge(qint64 challengeId) {
  // Two confirmations can both get here: the first stores 7 and goes on, the second finds 7 and
  // returns.
  if (std::exchange(_stakedOn, challengeId) == challengeId) return;
  Send(
      Api::Instance().SuperChallengeApply(challengeId), this,
      [this, challengeId] {
        AnalyticsManager::Event("super_izazov_prijava");
        // Until the hub knows of the application, another one would pay the stake twice.
        Home::Instance().GetSuperChallenge([page = QPointer(this), challengeId] {
          // The page may be gone by now, or a stake on another challenge may be on its way, whose
          // mark must stay.
          if (page && page->_stakedOn == challengeId) page->_stakedOn.reset();
        });
        UserDataManager::Instance().LoadMe();
      },
      [this](const Failure& failure) {
        // Lifts the block so that the user can try again after a failure.
        _stakedOn.reset();
        Home::Instance().GetSuperChallenge();
        Api::ErrorPopup(failure);
      });
}

}  // namespace Scripts::SuperChallenges
