#include "shell/auth/AuthPage.h"

#include "backend/api/Api.h"
#include "backend/signin/UserDataManager.h"
#include "platform/Clock.h"
#include "shell/app/App.h"
#include "shell/app/SceneLoader.h"
#include "shell/auth/OopsPopup.h"
#include "shell/media/SoundManager.h"
#include "shell/text/RichText.h"

namespace Scripts::Auth {

constexpr auto kCountryCode = "+381";
constexpr int kYoungest = 18;
constexpr int kOldest = 90;
constexpr Duration kStepTransition = 800ms;

AuthPage::AuthPage(SmsInbox& inbox, PhoneVerification& verification)
    : Screen("Auth/AuthPageView", Look::Page, Layer::Scene),
      IsStepShown(true),
      GenderMaleToggle(true),
      SignIn(inbox, verification) {
  connect(&SignIn, &PhoneSignIn::CodeSent, this, [this] { GoTo(Steps::CODE); });
  connect(&SignIn, &PhoneSignIn::CodeRead, this, &AuthPage::SetCodeInput);
  connect(&SignIn, &PhoneSignIn::SignedIn, this, &AuthPage::OnSignedIn);

  ActiveStep = AfterSkip(UserDataManager::Instance().Me() ? Steps::NAME : Steps::PHONE);
  const int thisYear = ToLocal(Clock::Instance().Now()).date().year();
  QStringList years;
  for (int age = kYoungest; age <= kOldest; ++age) years += QString::number(thisYear - age);
  Years = years;
  ShowOffers();
  // The header sets it again once it has the picture, also one from before a restart.
  UserDataManager::Instance().SetAvatarSet(false);
  Header.UpdateData();
  SoundManager::Instance().PlaySoundBackGround(SOUND_NAME::BG_Home);
  Show();
}

void AuthPage::ShowOffers() {
  const Model::ApiConfig& config = App::Instance().ApiConfig();
  InfoAwardText = App::ToEngineeringNotation(config.RegistrationBirthYearGiftTokens, true);
  ReferralAwardUserTokens = App::ToEngineeringNotation(config.RegistrationReferralAwardUserTokens, true);
  ReferralAwardUserJokers = App::ToEngineeringNotation(config.RegistrationReferralAwardUserJokers, false);
  ReferralAwardReferralTokens = App::ToEngineeringNotation(config.RegistrationReferralAwardReferralTokens, true);
  ReferralAwardReferralJokers = App::ToEngineeringNotation(config.RegistrationReferralAwardReferralJokers, false);
  ReferralInputDescription = App::T(config.RegistrationReferralRequired ? "auth_phone_inputs_referral_bottom_required"
                                                                        : "auth_phone_inputs_referral_bottom");
  VideoInfoText = App::T("auth_video_description", "Gledanje videa ti svakodnevno donosi zaradu");
}

AuthPage::Steps AuthPage::AfterSkip(Steps wanted) const {
  const auto& me = UserDataManager::Instance().Me();
  if (!me) return wanted;
  const bool isRegistered = me->State != Model::State::UNREGISTERED;
  if (wanted == Steps::INFO && isRegistered) return Steps::INVITATIONS;
  if (wanted == Steps::VIDEO && (UserCollectedAwards.Total() > 0 || isRegistered)) return Steps::INFO;
  if (wanted == Steps::NAME && !me->Username.isEmpty()) return Steps::VIDEO;
  return wanted;
}

void AuthPage::GoTo(Steps wanted) {
  const Steps step = AfterSkip(wanted);
  if (step <= ActiveStep) return;
  IsStepShown = false;
  ActiveStep = step;
  _transition = Clock::Instance().After(kStepTransition, [this] { IsStepShown = true; });
}

void AuthPage::Next() {
  if (LockNext || SignIn.IsBusy) return;
  switch (ActiveStep.value()) {
    case Steps::PHONE:
      return SubmitPhone();
    case Steps::CODE:
      if (!CodeInput.value().isEmpty()) SignIn.Validate(CodeInput);
      return;
    case Steps::NAME:
      return SubmitName();
    case Steps::VIDEO:
      UserCollectedAwards.Set(_demoAward);
      return GoTo(Steps::INFO);
    case Steps::INFO:
      return SubmitInfo();
    case Steps::INVITATIONS:
      return EnterHub();
  }
}

void AuthPage::SubmitPhone() {
  if (PhoneInput.value().isEmpty()) return;
  if (!PrivacyToggle) return OopsPopup("privacy_singin_error", "Neophodno je da se složite sa politikom privatnosti!");
  LockNext = true;
  const QString phone = kCountryCode + PhoneInput.value();
  Send(
      WithLoader(Api::Instance().ReferralValidation(phone, ReferralInput)), this,
      [this, phone, referral = ReferralInput.value()] { ConfirmPhone(phone, referral); }, UnlockAndShow());
}

void AuthPage::ConfirmPhone(const QString& phone, const QString& referral) {
  LockNext = false;
  const QString shown = RichText::Escape(phone);
  Popup::Instance().Confirm(
      {.Key = "phone_singin_confirm",
       .Title = App::T("phone_singin_confirm_title", "Info"),
       .Text = App::T("phone_singin_confirm_text", "SMS poruka sa kodom biće poslata na broj " + shown + ".",
                      {{"phone", shown}}),
       .TopButtonText = App::T("base_btn_ok", "OK"),
       .BottomButtonText = App::T("base_btn_cancel", "Cancel"),
       .Status = PopupStatus::Info,
       .TopActionButton = [this, phone, referral] { SignIn.SendCode(phone, referral); }},
      this);
}

void AuthPage::OnSignedIn(const Model::User& user) {
  if (user.State == Model::State::NORMAL) return EnterHub();
  GoTo(user.Username.isEmpty() ? Steps::NAME : Steps::VIDEO);
}

void AuthPage::SubmitName() {
  if (NameInput.value().isEmpty()) return;
  if (!UserDataManager::Instance().isAvatarSet())
    return OopsPopup("avatar_singin_error", "Niste izabrali svoj Avatar!");
  LockNext = true;
  Send(
      WithLoader(Api::Instance().UpdateMyUsername(NameInput)), this,
      [this](const Model::User& user) {
        LockNext = false;
        UserDataManager::Instance().SetMe(user);
        GoTo(Steps::VIDEO);
      },
      UnlockAndShow());
}

void AuthPage::OnDemoFinished(int awardTokens) {
  _demoAward = awardTokens;
  // A demo that was slow to start can end on a later step, which it must not submit.
  if (ActiveStep.value() == Steps::VIDEO) Next();
}

void AuthPage::SubmitInfo() {
  LockNext = true;
  const int gift = App::Instance().ApiConfig().RegistrationBirthYearGiftTokens;
  const auto onCollected = [this, gift] {
    LockNext = false;
    UserCollectedAwards.Set(_demoAward + gift);
    GoTo(Steps::INVITATIONS);
  };
  const QString gender = GenderMaleToggle ? "MALE" : "FEMALE";
  Send(
      WithLoader(Api::Instance().UpdateGenderBirth(gender, Years.value().value(AgeInput).toInt())), this,
      [this, gift, onCollected](const Model::User& user) {
        UserDataManager::Instance().SetMe(user);
        CollectingTokens.CollectItem(gift, 0s, onCollected);
      },
      UnlockAndShow());
}

void AuthPage::EnterHub() {
  LockNext = true;
  SceneLoader::Instance().LoadScene("Home");
}

FailureHandler AuthPage::UnlockAndShow() {
  return [this](const Failure& failure) {
    LockNext = false;
    Api::ErrorPopup(failure);
  };
}

}  // namespace Scripts::Auth
