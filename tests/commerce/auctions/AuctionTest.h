/*
 * Launches the app to the hub, opens the shop page and feeds the auction list one made-up auction,
 * whose card a test then reads by part name.
 */
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "commerce/auctions/AuctionList.h"
#include "shell/home/Home.h"
#include "support/app/AppTest.h"

// The hub with the auction list on screen.
struct AuctionTest : AppTest {
  static constexpr auto kLedByMe = R"("leadingBidder": {"id": 1, "username": "mila"})";
  static constexpr auto kLedByRival = R"("leadingBidder": {"id": 2, "username": "vuk"})";

  // Auction 7, a running standard one, but for these members.
  static QByteArray Auction(const QByteArrayList& members = {}) {
    QJsonObject auction{{"id", 7},
                        {"type", "STANDARD"},
                        {"status", "ACTIVE"},
                        {"startPrice", 900},
                        {"leadingPrice", 1500},
                        {"currentBidOptions", QJsonArray{1600, 1700}},
                        {"endDateTime", QString(DateIn(2h))}};
    const QJsonDocument patch = QJsonDocument::fromJson('{' + members.join(',') + '}');
    EXPECT_TRUE(patch.isObject()) << QString(members.join(','));
    // Members are JSON fragments such as kLedByMe. Each replaces the default of the same name
    // whole, without merging nested objects, and a new name is added.
    for (const QString& name : patch.object().keys()) auction[name] = patch[name];
    return QJsonDocument(auction).toJson();
  }

  void SetUp() override {
    LaunchToHub();
    Scripts::Homes::Home::Instance().Page("SHOP");
  }

  void ShowCard(const QByteArrayList& members = {}) {
    // The load comes first because it opens the request that the reply answers.
    List().LoadData(1);
    Reply("GET /auctions/active", '[' + Auction(members) + ']');
  }

  static Scripts::Auctions::AuctionList& List() { return Scripts::Auctions::AuctionList::Instance(); }
  // Reads row 0, so a card must have been shown before.
  static QString Card(const QString& part) { return List().Cards.Row(0)[part].toString(); }
};
