/*
 * Joins teams and referrals as two contents of one page, which it adds to the hub.
 */
#pragma once

#include "main/HubScreens.h"
#include "main/Platform.h"
#include "social/referrals/ReferralsStartPopup.h"
#include "social/referrals/TeamAndReferralsPage.h"
#include "social/referrals/UserReferrals.h"
#include "social/teams/TeamPage.h"

struct TeamAndReferralScreens {
  TeamAndReferralScreens(HubScreens& hub, const Platform& platform) : Referrals(platform.Sharing) {
    Page.SetContent(TeamAndReferralsPage::Teams, Team);
    Page.SetContent(TeamAndReferralsPage::Referrals, Referrals);
    /* The page joins the hub only once both of its contents are set. */
    hub.Home.AddPage("REFERRALS", Page);
    /* Only the chat is closed here, as the page itself is one of the hub's. */
    QObject::connect(&hub.Home, &Scripts::Homes::Home::OnPageChange, &Team.Chat, &Screen::Close);
    Earnings.Start();
  }

  TeamAndReferralsPage Page;
  Scripts::Teams::TeamPage Team;
  Scripts::Referrals::UserReferrals Referrals;
  Scripts::Referrals::ReferralsStartPopup Earnings;
};
