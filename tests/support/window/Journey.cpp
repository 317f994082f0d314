#include "support/window/Journey.h"

#include <QQuickWindow>
#include <QTest>

#include "support/window/Items.h"

Journey::Journey(const QJsonObject& serverSettings)
    : Driver(serverSettings, QString("failed/") + testing::UnitTest::GetInstance()->current_test_info()->name()) {}

Journey::~Journey() {
  Quit();
  // Qt's browser engine complains about three of its own types whenever it loads.
  const QRegularExpression fault(R"(^(?!QWebEngine).*(qrc:|Key Not Found|QML |QQml|QQuick|QObject::|qt\.svg))");
  EXPECT_EQ(Log.Lines().filter(fault).join('\n'), "");
}

void Journey::LaunchToHub(const QString& username) {
  Launch(username);
  See("Home");
  Await("the channel", [this] { return Log.Has("Socket: OnConnect!") && Server.Rooms().contains("auctions"); });
}

void Journey::Screenshot(const QString& name) {
  // Long enough for the pictures of the local server to arrive.
  QTest::qWait(150);
  Settle();
  EXPECT_TRUE(Save(name));
  EXPECT_EQ(Flaws(*Window().contentItem()).join('\n'), "") << "on " << name;
}
