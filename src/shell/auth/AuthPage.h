#pragma once

#include "backend/rest/Error.h"
#include "shell/auth/PhoneSignIn.h"
#include "shell/home/UserDataAutoReload.h"
#include "shell/reward/RewardCollectingController.h"
#include "shell/reward/RewardTally.h"
#include "shell/ui/Screen.h"

namespace Scripts::Auth {

// The wizard that signs a user in and takes a new one through registration. Its steps only move forward.
class AuthPage : public Screen, public Service<AuthPage> {
  Q_OBJECT
  QML_SCREEN

 public:
  enum class Steps { PHONE, CODE, NAME, VIDEO, INFO, INVITATIONS };
  Q_ENUM(Steps)

  VIEW_STATE(Steps, ActiveStep)
  // Off between the leaving of one step and the coming of the next.
  VIEW_STATE(bool, IsStepShown)
  VIEW_STATE(bool, LockNext)
  VIEW_INPUT(QString, PhoneInput)
  VIEW_INPUT(QString, ReferralInput)
  VIEW_INPUT(bool, PrivacyToggle)
  VIEW_INPUT(QString, CodeInput)
  VIEW_INPUT(QString, NameInput)
  VIEW_INPUT(bool, GenderMaleToggle)
  // An index into Years.
  VIEW_INPUT(int, AgeInput)
  VIEW_STATE(QStringList, Years)
  VIEW_STATE(QString, ReferralInputDescription)
  VIEW_STATE(QString, VideoInfoText)
  VIEW_STATE(QString, InfoAwardText)
  VIEW_STATE(QString, ReferralAwardUserTokens)
  VIEW_STATE(QString, ReferralAwardUserJokers)
  VIEW_STATE(QString, ReferralAwardReferralTokens)
  VIEW_STATE(QString, ReferralAwardReferralJokers)
  VIEW_PART(Scripts::Auth::PhoneSignIn, SignIn)
  VIEW_PART(Scripts::Homes::UserDataAutoReload, Header)
  VIEW_PART(RewardCollectingController, CollectingTokens)

 public:
  AuthPage(SmsInbox& inbox, PhoneVerification& verification);

  Q_INVOKABLE void Next();
  Q_INVOKABLE void SetUserImage() { emit AvatarRequested(); }
  Q_INVOKABLE void PlayDemoVideo_OnClick() { emit DemoRequested(); }
  void OnDemoFinished(int awardTokens);

  // Before the counters, which look it up.
  RewardTally UserCollectedAwards;
  PhoneSignIn SignIn;
  Homes::UserDataAutoReload Header;
  RewardCollectingController CollectingTokens;

 signals:
  void AvatarRequested();
  void DemoRequested();

 private:
  void ShowOffers();
  Steps AfterSkip(Steps wanted) const;
  void GoTo(Steps wanted);
  void SubmitPhone();
  void ConfirmPhone(const QString& phone, const QString& referral);
  void OnSignedIn(const Model::User& user);
  void SubmitName();
  void SubmitInfo();
  void EnterHub();
  FailureHandler UnlockAndShow();

  int _demoAward = 0;
  Subscription _transition;
};

}  // namespace Scripts::Auth
