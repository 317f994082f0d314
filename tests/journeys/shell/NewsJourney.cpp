/*
 * Opens the news and checks that expanding one item closes the other, and that the expanded item
 * is remembered when the page is opened again, even with a different list.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>

#include "support/window/Journey.h"

struct NewsJourney : Journey {};

TEST_F(NewsJourney, OneItemIsOpenAtATimeAndStaysOpenWhenTheListChanges) {
  LaunchToHub();
  Tap("OpenNews");
  Tap("news_2/TitleText");
  See("news_2/ContentText");
  Tap("news_1/TitleText");
  SeeNo("news_2/ContentText");
  SeeText("news_1/ContentText", "• Prijave");
  Screenshot("news");
  Tap("Back");

  // Item 1 now stands second, behind a new one. It must still be the open one, so the expansion
  // has to follow the id and not the position.
  Server.Answer("GET /news", R"([{"id": 9, "title": "Nova"}, {"id": 1, "title": "Stara", "content": "Tekst"}])");
  Tap("OpenNews");
  SeeText("news_1/ContentText", "Tekst");
  SeeNo("news_9/ContentText");
  SeeNo("news_2");
  Tap("Back");

  Server.ClearFaults();
  Server.Answer("GET /news", "[]");
  Tap("OpenNews");
  See("NoItems");
  Screenshot("news-empty");
}

TEST_F(NewsJourney, OpensAtTheTopAlsoWithTheLastItemExpanded) {
  QJsonArray news;
  for (int id = 1; id <= 12; ++id) news.append(QJsonObject{{"id", id}, {"title", "Vest " + QString::number(id)}});
  Server.Answer("GET /news", QJsonDocument(news).toJson());
  LaunchToHub();
  Tap("OpenNews");
  PullPastEnd("NewsList");
  Tap("news_12/TitleText");
  See("news_12/ContentText");
  Tap("Back");

  Tap("OpenNews");
  See("news_12/ContentText");
  // Lets any late scrolling finish, so that the position read next is the final one.
  Settle();
  EXPECT_TRUE(See("NewsList").property("atYBeginning").toBool());
  Screenshot("news-reopened");
}
