/*
 * Static calls reach the manager that the fixture holds, and two fakes record what it passes on,
 * so each test compares the records.
 */
#include <QLocale>
#include <QScopeGuard>

#include "shell/analytics/AnalyticsManager.h"
#include "support/FakeAnalytics.h"
#include "support/Testing.h"

namespace {

struct AnalyticsManagerTest : testing::Test {
  FakeAnalyticsService analytics;
  FakeAppEventsService appEvents;
  AnalyticsManager manager{analytics, appEvents};
};

TEST_F(AnalyticsManagerTest, EachServiceGetsItsOwnFormOfAnEvent) {
  // The default locale belongs to the whole process, so it is put back. Serbian writes a decimal
  // comma, which only the app events are to show.
  const auto restore = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
  QLocale::setDefault(QLocale::Serbian);
  AnalyticsManager::Event("plain");
  AnalyticsManager::Event("nameless", "", "value");
  AnalyticsManager::PurchaseEvent("purchase", "1.99", "EUR", "bees");
  AnalyticsManager::Event("real", "x", 1234.5);
  AnalyticsManager::Event("whole", "n", 4000);

  const QString purchase = "purchase content_id=bees currency=EUR revenue=1.99";
  EXPECT_THAT(analytics.Events, testing::ElementsAre("plain", "nameless", purchase, "real x=1234.5", "whole n=4000"));
  // An event without parameters is missing here, while an empty parameter name costs only the
  // value.
  EXPECT_THAT(appEvents.Events, testing::ElementsAre("nameless", purchase, "real x=1234,5", "whole n=4000"));
  EXPECT_EQ(analytics.LastParameters["n"].typeId(), QMetaType::LongLong);
}

TEST_F(AnalyticsManagerTest, AnActivationWaitsForTheInitialisation) {
  appEvents.Initialized = false;
  AnalyticsManager::ActivateApp();
  EXPECT_EQ(appEvents.Activations, 0);
  appEvents.Initialized = true;
  appEvents.OnInitialized();
  AnalyticsManager::ActivateApp();
  // The early call was made up for by OnInitialized, and this one counts at once: 0 + 1 + 1.
  EXPECT_EQ(appEvents.Activations, 2);
}

}  // namespace
