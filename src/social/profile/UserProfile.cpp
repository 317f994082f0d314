/*
 * Plays the home music while the profile page is shown, brings back the earlier sound when it
 * hides, and takes from the configuration which entries are enabled.
 */
#include "social/profile/UserProfile.h"

#include "shell/analytics/AnalyticsManager.h"
#include "shell/app/App.h"
#include "shell/media/SoundManager.h"

namespace Scripts::Profile {

void UserProfile::OnShown() {
  // Read before the home music starts, or OnHidden would restore that instead.
  _bgSoundAtOpen = SoundManager::Instance().CurrentBgSound();
  SoundManager::Instance().PlaySoundBackGround(SOUND_NAME::BG_Home);
  AnalyticsManager::Event("profilna_strana");
  FamilyEnabled = App::Instance().ApiConfig().FamilyEnabled;
  SupportEnabled = App::Instance().ApiConfig().SupportEnabled;
}

void UserProfile::OnHidden() {
  SoundManager::Instance().PlaySoundBackGround(_bgSoundAtOpen);
  emit Dismissed();
}

}  // namespace Scripts::Profile
