/*
 * Holds the teams tab and the referrals tab on one page, and lets other code switch between them
 * or ask which one is active.
 */
#pragma once

#include "shell/app/App.h"
#include "shell/ui/TwoTabPage.h"

class TeamAndReferralsPage : public TwoTabPage, public Service<TeamAndReferralsPage> {
 public:
  /* The order must match the titles given to the constructor, as Teams is 0 and Referrals is 1. */
  enum Tab { Teams, Referrals };

  TeamAndReferralsPage()
      : TwoTabPage({"home_tab_teams", "home_tab_referrals"}, App::Instance().ApiConfig().TeamEnabled) {}

  void ShowTeams() { Select(Teams); }
  void ShowReferrals() { Select(Referrals); }
  bool TeamsIsActive() const { return ActiveTab.value() == Teams; }
  bool ReferralsIsActive() const { return ActiveTab.value() == Referrals; }
};
