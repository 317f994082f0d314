/*
 * Gives the team and referral tests their common start and the steps for checking how a list grows
 * page by page.
 */
#pragma once

#include <QQuickItem>

#include "support/window/Journey.h"

// Simulated players keep still unless a test lets them answer.
struct TeamsJourney : Journey {
  TeamsJourney() : Journey({{"teamReplySeconds", 3600}}) {}

  void OpenAs(const QString& username) {
    LaunchToHub(username);
    Tap("Nav_REFERRALS");
  }

  void AwaitRows(const QString& list, int count) {
    Await(QString("%1 rows in %2").arg(count).arg(list), [&] { return See(list).property("count") == count; });
  }

  // twoPages is the total after the second page, not that page's size: 20 and 22 mean that two
  // rows were added.
  void ExpectPages(const QString& list, int firstPage, int twoPages) {
    AwaitRows(list, firstPage);
    PullPastEnd(list);
    AwaitRows(list, twoPages);
  }
};
