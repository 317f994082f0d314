#pragma once

#include "platform/Service.h"
#include "shell/media/SoundName.h"
#include "shell/ui/Screen.h"

namespace Scripts::Profile {

// The user's page, with the entries to the payouts, the family, support and the settings.
class UserProfile : public Screen, public Service<UserProfile> {
  Q_OBJECT
  QML_SCREEN
  VIEW_STATE(bool, FamilyEnabled)
  VIEW_STATE(bool, SupportEnabled)

 public:
  UserProfile() : Screen("Profile/UserProfileView", Look::Page) {}

  void Open() { Show(); }

  Q_INVOKABLE void Payments_OnClick() { emit PaymentsRequested(); }
  Q_INVOKABLE void Family_OnClick() { emit FamilyRequested(); }
  Q_INVOKABLE void Support_OnClick() { emit SupportRequested(); }
  Q_INVOKABLE void Settings_OnClick() { emit SettingsRequested(); }

 signals:
  void PaymentsRequested();
  void FamilyRequested();
  void SupportRequested();
  void SettingsRequested();
  // What was opened from this page closes with it.
  void Dismissed();

 private:
  void OnShown() override;
  void OnHidden() override;

  SOUND_NAME _bgSoundAtOpen = SOUND_NAME::None;
};

}  // namespace Scripts::Profile
