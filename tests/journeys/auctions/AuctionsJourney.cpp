/*
 * Plays a user's way through the auction screens in the client's window and checks the result
 * twice: in what the screen shows and in what the test server counted or stored. A test that needs
 * special data prepares the server before LaunchToAuctions, so that the list is built from it.
 * After that, card names drive the flow: ScrollTo brings a card into view and returns its name, to
 * which the test appends the part it wants to tap or see. Rival bids and pushes are triggered
 * through Server.Control at the moment the test needs them.
 */
#include <QJsonDocument>
#include <QQuickItem>

#include "support/window/Journey.h"

namespace {

constexpr auto kBids = "POST /auctions/{id}/bids";
constexpr auto kPersonalNumber = "0101994715012";
constexpr auto kShortBicycle = "Lagan aluminijumski ram i sedam brzina.";
constexpr auto kLongBicycle =
    "Lagan aluminijumski ram, sedam brzina i korpa za pijacu. Stiže sklopljen i spreman za prvu vožnju pored reke, sa "
    "zvoncem, svetlima i blatobranima. Uz njega dobijaš bravu sa dva ključa i garanciju na ram od pet godina.";

}  // namespace

struct AuctionsJourney : Journey {
  AuctionsJourney() : Journey({{"auctionRivals", false}}) {}

  void LaunchToAuctions(const QString& username = "medena_mila") {
    LaunchToHub(username);
    Tap("Nav_SHOP");
    See("Data-0");
  }

  // A list makes only the cards near its viewport.
  QString ScrollTo(int index) {
    // The index counts from 0, so card 49 needs a count of at least 50. Without the wait, the list
    // could be positioned before its data has come.
    Await("the cards", [&] { return See("Scroller").property("count").toInt() > index; });
    // Mode 0 is Beginning, which puts the card at the start of the view. The card itself is not
    // awaited here; the caller's See or Tap on the returned name does that.
    QMetaObject::invokeMethod(&See("Scroller"), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
    return "Data-" + QString::number(index);
  }

  // The exact balance from the server, since the screen shortens it: 11920 appears as 11.9k.
  int Diamonds() { return Server.User("medena_mila")["diamonds"].toInt(); }

  // The bicycle as the server shows it now, with this description.
  QByteArray Bicycle(const QString& description) const {
    QJsonObject auction = Server.Call("medena_mila", "GET /auctions/3").toObject();
    auction["description"] = description;
    return QJsonDocument(auction).toJson();
  }

  // Opens the page of the bicycle, which the player leads, and has a rival outbid her. The push that tells her opens
  // the page again, with the description that the server has by then.
  void OutbidOnItsPage(const QString& before, const QString& after, const QString& screenshot) {
    QJsonArray auctions = Server.Call("medena_mila", "GET /auctions/active").toArray();
    // Index 2 holds the auction with id 3, the same one that the rival bids on and the push names
    // below.
    auctions[2] = QJsonDocument::fromJson(Bicycle(before)).object();
    Server.Answer("GET /auctions/active", QJsonDocument(auctions).toJson());
    LaunchToAuctions();
    Tap(ScrollTo(2) + "/View");
    SeeText("Item/Description", before);
    ExpectTheCardToFit("Item/CloseActions");

    // The order counts: the rival bids first, so that the prepared reply carries the new leader,
    // and the reply is in place before the push makes the page load it.
    Server.Control("rivalBid", {{"id", 3}});
    Server.Answer("GET /auctions/3", Bicycle(after));
    Server.Control("notify", {{"username", "medena_mila"},
                              {"title", "Više ne vodiš"},
                              {"text", "Gradski bicikl: ponuda je nadmašena."},
                              {"data", QJsonObject{{"action", "AUCTION_OUTBID"}, {"target", "3"}}}});
    Tap("NotificationPopup/TopButton");
    SeeText("Item/Description", after);
    ExpectTheCardToFit("Item/Bid");
    Screenshot(screenshot);
  }

  // The card is as tall as what it holds, and the other bids start below it.
  void ExpectTheCardToFit(const QString& button) {
    const QQuickItem& card = See("Item");
    // The layout may settle some frames after the text changes, so measuring at once could catch
    // the old height.
    Await(
        "the card at its own height", [&] { return card.height() == card.implicitHeight(); }, 5s);
    const QRectF box = card.mapRectToScene(card.boundingRect());
    for (const QString& part : {QString("Item/Description"), QString("Item/Info"), button}) {
      const QQuickItem& item = See(part);
      EXPECT_TRUE(box.contains(item.mapRectToScene(item.boundingRect()))) << part.toStdString();
    }
    const QQuickItem& bids = See("BidsHolder");
    EXPECT_GE(bids.mapRectToScene(bids.boundingRect()).top(), box.bottom());
  }

  void FillDeliveryForm() {
    Type("fullName", "Mila Medic");
    Type("personalNumber", kPersonalNumber);
    Type("streetName", "Lipova");
    Type("streetNumber", "12");
    Type("place", "Novi Sad");
    Type("municipality", "Petrovaradin");
    Tap("PrivacyToggle");
    Tap("Buy");
  }
};

TEST_F(AuctionsJourney, ShowsTheRunningAuctions) {
  LaunchToAuctions();
  SeeText("Data-0/Price", "460");
  Screenshot("auctions-active");
  Tap("Data-0/PrevImage");
  SeeText("Data-0/PhotoNumber", "2/2");
  Screenshot("auctions-photo");
  See(ScrollTo(2) + "/MeLeading");
  Screenshot("auctions-leading");
  See(ScrollTo(4) + "/MeLeading");
  Screenshot("auctions-lowest-unique");
  See(ScrollTo(6));
  Screenshot("auctions-upcoming");
  Tap("Data-6/Bid");
  See("Popup_auction_no_bid");
  Screenshot("auctions-no-bid");
}

TEST_F(AuctionsJourney, ShowsHowAuctionsEnded) {
  LaunchToAuctions();
  Tap("Tab_FINISHED");
  See("Data-0/WictoryIcon");
  for (int index = 0; index < 11; index += 2) {
    See(ScrollTo(index));
    Screenshot("auctions-finished-" + QString::number(index));
  }
  Tap("Tab_MY");
  See(ScrollTo(49));
  // ScrollTo proves just that there are more than 49 entries; the exact count also rules out a
  // page that was loaded twice.
  EXPECT_EQ(See("Scroller").property("count").toInt(), 50);
}

TEST_F(AuctionsJourney, BidsOnceLeadsAndIsOutbid) {
  Server.PatchUser("medena_mila", {{"settings", QJsonObject{{"notificationAuction", false}}}});
  LaunchToAuctions();
  Tap("Data-0/View");
  See("user_bid_*");
  Screenshot("auctions-details");
  Tap("Item/Bid", 2);
  Await("the offers", [&] { return See("bid_480").isEnabled(); });
  Screenshot("auctions-bid");
  // The second tap must not become a second bid, which the count of 1 below checks.
  Tap("bid_480", 2);
  See("Item/MeLeading");
  SeeText("DiamondText", "11.9k");
  See("user_bid_*");
  Screenshot("auctions-details-leading");
  EXPECT_EQ(Server.Count(kBids), 1);
  EXPECT_EQ(Diamonds(), 12400 - 480);

  Tap("CloseActions");
  See("Data-0/MeLeading");
  Server.Control("rivalBid", {{"id", 1}});
  SeeText("Data-0/LeadingUser/Price", "500");
  // Being outbid returns the 480 that the bid took, so the balance is whole again: 11920 + 480 =
  // 12400.
  EXPECT_EQ(Diamonds(), 12400);
}

TEST_F(AuctionsJourney, TheCardOnItsPageTakesTheHeightOfALongerDescriptionAfterAnOutbid) {
  OutbidOnItsPage(kShortBicycle, kLongBicycle, "auctions-details-outbid-taller");
}

// Shrinking is a case of its own: a card that could grow but not shrink would pass the test above.
TEST_F(AuctionsJourney, TheCardOnItsPageTakesTheHeightOfAShorterDescriptionAfterAnOutbid) {
  OutbidOnItsPage(kLongBicycle, kShortBicycle, "auctions-details-outbid-shorter");
}

TEST_F(AuctionsJourney, OnlySomeoneWhoBidIsToldOfBeingOutbid) {
  const auto pushesOf = [&](const QString& username) {
    Server.PatchUser(username, {{"pushToken", username}});
    return Server.Call(username, "GET /platform/push", {{"token", username}}).toArray();
  };
  Server.Call("brzi_bojan", "POST /auctions/1/bids", {{"amount", 480}});
  Server.Control("rivalBid", {{"id", 1}});
  Server.Control("rivalBid", {{"id", 3}});
  EXPECT_EQ(pushesOf("brzi_bojan").at(0)["data"].toObject(),
            QJsonObject({{"action", "AUCTION_OUTBID"}, {"target", "1"}}));
  // She leads auction 3 in the prepared data but placed no bid in this test, so the rival's bid
  // there brings her no push.
  EXPECT_TRUE(pushesOf("medena_mila").isEmpty());
}

TEST_F(AuctionsJourney, ARecycledCardDropsItsPhoto) {
  QJsonArray auctions = Server.Call("medena_mila", "GET /auctions/active").toArray();
  for (int id = 100; id < 110; ++id) auctions.append(QJsonObject{{"id", id}});
  Server.Answer("GET /auctions/active", QJsonDocument(auctions).toJson());
  LaunchToAuctions();
  // The cards with photos come first. Scrolling on may then reuse them for the bare auctions at 7
  // to 16, where a photo left over from earlier would stand in place of DefaultImage.
  for (int index = 0; index < 7; ++index) SeeNo(ScrollTo(index) + "/DefaultImage");
  for (int index = 7; index < auctions.size(); ++index) See(ScrollTo(index) + "/DefaultImage");
  Screenshot("auctions-bare");
}

TEST_F(AuctionsJourney, ABidWhoseReplyIsLostIsNotSentAgain) {
  LaunchToAuctions();
  // The bid takes effect and its reply alone is lost. One request is dropped, so a repeat would
  // get through and count as a second bid.
  Server.Drop(kBids, 1, DevServer::When::AfterEffect);
  Tap("Data-0/Bid");
  Tap("bid_480");
  // The count says something once the client knows of the failure; before that it would be 1
  // anyway.
  Await("the failure", [&] { return Log.Has("Empty response"); });
  EXPECT_EQ(Server.Count(kBids), 1);
  EXPECT_EQ(Diamonds(), 12400 - 480);
}

TEST_F(AuctionsJourney, RefusesWhatCannotBeAfforded) {
  LaunchToAuctions("nova_nina");
  Tap("Data-0/Bid");
  Tap("bid_480");
  SeeText("PopupText", "Nemaš dovoljno dijamanata");
  Tap("OneButton");
  Tap("BidPopup/Close");
  Tap("Tab_MY");
  See("NoItems");
  Screenshot("auctions-empty");
}

TEST_F(AuctionsJourney, BidsInALowestUniqueAuction) {
  LaunchToAuctions();
  Tap(ScrollTo(1) + "/View");
  See("user_bid_lu_*");
  // The other bids are listed without amounts, which would give away the numbers already taken.
  EXPECT_EQ(CountOf("Amount"), 0);
  Screenshot("auctions-details-lowest-unique");
  Tap("Item/Bid");
  Type("LowestUniqueInputBid", "5");
  Screenshot("auctions-bid-typed");
  Tap("BidLowestUnique");
  See("Popup_auction_lu_bid_confirm");
  Screenshot("auctions-bid-confirm");
  Tap("TopButton", 2);
  SeeText("PopupText", "Vodiš!");
  Screenshot("auctions-bid-outcome");
  Tap("OneButton");
  See("Item/MeLeading");
  EXPECT_EQ(Server.Count(kBids), 1);
  EXPECT_EQ(Diamonds(), 12400 - 5);
}

TEST_F(AuctionsJourney, AnswersTheQuestionAndSendsTheDetails) {
  Server.PatchConfig({{"auctionQuestionSeconds", 60}});
  LaunchToAuctions();
  Tap("Tab_MY");
  Tap(ScrollTo(1) + "/Claim");
  See("Popup_auction_lu_question_confirm");
  Screenshot("auctions-question-offer");
  Tap("TopButton");
  See("AuctionQuestion");
  Screenshot("auctions-question");
  // Here the answer buttons carry the answer's id, which toInteger reads as a 64-bit number. Two
  // taps must still send one answer.
  Tap("answer_" + QString::number(Server.Control("rightAnswer")["id"].toInteger()), 2);
  See("AuctionForm");
  Screenshot("auctions-form");
  FillDeliveryForm();
  See("ConfirmHolder");
  Screenshot("auctions-form-confirm");
  Tap("Confirm", 2);
  SeeText("Data-1/Timer", "na putu");
  EXPECT_EQ(Server.Count("POST /auctions/{id}/questionnaire/answer"), 1);
  EXPECT_EQ(Server.Count("POST /auctions/{id}/payment"), 1);
  EXPECT_FALSE(Log.Has(kPersonalNumber));
}

TEST_F(AuctionsJourney, CorrectsAFailedDelivery) {
  LaunchToAuctions();
  Tap("Tab_MY");
  Tap(ScrollTo(2) + "/View");
  Tap("Item/Claim");
  See("AuctionForm");
  Screenshot("auctions-form-correct");
  FillDeliveryForm();
  Tap("Confirm");
  SeeText("Data-2/Timer", "na putu");
  EXPECT_EQ(Server.Value("PUT /auctions/{id}/payment", "personalNumber"), kPersonalNumber);
  EXPECT_FALSE(Log.Has(kPersonalNumber));
}

TEST_F(AuctionsJourney, FitsLongNamesAndTenDigitPrices) {
  QJsonArray auctions = Server.Call("medena_mila", "GET /auctions/active").toArray();
  QJsonObject first = auctions.at(0).toObject();
  first["name"] = "Električni bicikl sa dodatnom baterijom!";
  // The largest signed 32-bit number, ten digits long. Both long names are 40 characters.
  first["leadingPrice"] = 2'147'483'647;
  first["currentBidOptions"] = QJsonArray{2'147'483'647};
  QJsonObject leader = first["leadingBidder"].toObject();
  leader["username"] = "Aleksandra_Milovanovic_Stojanovic_iz_NS1";
  // toObject gives a copy, so the changes have to be written back at both levels: the leader into
  // the auction, then the auction into the list.
  first["leadingBidder"] = leader;
  auctions[0] = first;
  Server.Answer("GET /auctions/active", QJsonDocument(auctions).toJson());
  Server.PatchUser("medena_mila", {{"diamonds", qint64{9'876'543'210}}});
  LaunchToAuctions();
  SeeText("Data-0/Price", "2.147.483.647");
  Screenshot("auctions-long");
  Tap("Data-0/Bid");
  SeeText("CurrentBid", "2.147.483.647");
  Screenshot("auctions-long-bid");
}
