/*
 * Gives the team and referral tests a way to a tab of the hub, a reload of the signed-in user with
 * patched fields and a column of a list as text.
 */
#pragma once

#include "backend/signin/UserDataManager.h"
#include "shell/home/Home.h"
#include "social/referrals/TeamAndReferralsPage.h"
#include "support/app/AppTest.h"

struct TeamsFixture : AppTest {
  // The hub's page with that tab selected.
  template <class Page>
  Page& OpenTab(TeamAndReferralsPage::Tab tab) {
    TeamAndReferralsPage::Instance().Select(tab);
    Scripts::Homes::Home::Instance().Page("REFERRALS");
    Time.Advance();
    // Throws if the tab shows another page than the one asked for.
    return dynamic_cast<Page&>(*TeamAndReferralsPage::Instance().Content.value());
  }

  void ReloadMe(const QByteArray& members = "{}") {
    PatchMe(members);
    UserDataManager::Instance().LoadMe();
    Time.Advance();
  }

  // One value of every row.
  template <class List>
  static QStringList Column(const List& list, const QString& name) {
    QStringList values;
    for (int row = 0; row < list.Count; ++row) values += list.Row(row)[name].toString();
    return values;
  }
};
