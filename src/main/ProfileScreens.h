/*
 * Opens the profile from the hub, and the settings, support and family screens from the profile.
 * Leaving the hub's page closes the profile. Surveys start from the ad quiz's result popup and can
 * close the ad quiz in turn.
 */
#pragma once

#include "games/adquiz/AdQuizQuestionFactory.h"
#include "games/profiling/Profiling.h"
#include "main/HubScreens.h"
#include "social/family/FamilyManager.h"
#include "social/profile/Settings.h"
#include "social/profile/SupportPopup.h"
#include "social/profile/UserProfile.h"

// The profile with what it leads to, and the surveys, which share the consent and the settings with it.
struct ProfileScreens {
  using UserProfile = Scripts::Profile::UserProfile;

  explicit ProfileScreens(HubScreens& hub) {
    QObject::connect(&hub.Home, &Scripts::Homes::Home::ProfileRequested, &Profile, &UserProfile::Open);
    QObject::connect(&hub.Home, &Scripts::Homes::Home::OnPageChange, &Profile, &Screen::Close);
    OpenFromProfile(&UserProfile::SettingsRequested, Settings);
    OpenFromProfile(&UserProfile::SupportRequested, Support);
    OpenFromProfile(&UserProfile::FamilyRequested, Family);

    // Looked up, not owned, so the ad quiz has to exist before this group is built.
    auto& adQuiz = AdQuizQuestionFactory::Instance();
    QObject::connect(&adQuiz.ResultPopup, &VideoResultPopup::SurveyRequested, &Surveys, &Profiling::Open);
    QObject::connect(&Surveys, &Profiling::AdQuizLeft, &adQuiz, &Screen::Close);
  }

  template <class Page>
  void OpenFromProfile(void (UserProfile::*request)(), Page& page) {
    // Each page opens on its own request, but all of them close on the same Dismissed, so none
    // stays open without the profile.
    QObject::connect(&Profile, request, &page, &Page::Open);
    QObject::connect(&Profile, &UserProfile::Dismissed, &page, &Screen::Close);
  }

  UserProfile Profile;
  // Above Settings and Surveys, which both take it.
  ProfilingGdprPopup Consent;
  Scripts::Profile::Settings Settings{Consent};
  Scripts::Profile::SupportPopup Support;
  Scripts::Family::FamilyManager Family;
  // The bound pointer stays valid because Settings is declared earlier and so outlives Surveys.
  Profiling Surveys{Consent, std::bind_front(&Scripts::Profile::Settings::SetObject, &Settings)};
};
